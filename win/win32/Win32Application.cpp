/*
 * Runs the message loop and keeps the hidden window that owns the forms. Quit and close requests
 * reach that window as messages, and its subclass procedure hands them to the events object.
 * stopLoop only sets a flag, which runLoop tests between messages. The window's handle is shared
 * by the whole file, so that applicationWindow can give it to code that has no application object.
 */
#include "win/win32/Win32Application.h"

#include "win/Native.h"
#include "win/win32/DpiFonts.h"
#include "win/win32/SystemMessageBox.h"
#include "win/win32/Tooltip.h"
#include "win/win32/WideText.h"
#include "win/win32/Win32Window.h"
#include "win/win32/WindowClasses.h"

#include <commctrl.h>
#include <objbase.h>

#include <utility>

namespace flowkit {

namespace {

HWND theWindow = nullptr;

// The quit message of NativeApplication::postQuit; its wParam is the generation it was
// posted with.
constexpr UINT quitMessage = WM_APP + 1;

class Win32Application final : public NativeApplication
{
public:
    explicit Win32Application(NativeApplicationEvents& events) : events_(events)
    {
        // The common controls, in the visual style the manifest asks for.
        InitCommonControls();
        INITCOMMONCONTROLSEX classes{sizeof classes, 0xFF};
        InitCommonControlsEx(&classes);
        // Assistive technology gets its objects through COM (WM_GETOBJECT).
        comReady_ = SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED));
    }

    ~Win32Application() override
    {
        // The window goes first, while the object its subclass procedure points to still exists
        // and COM is still open.
        destroyWindow();
        // Only a successful CoInitializeEx may be balanced by CoUninitialize.
        if (comReady_)
            CoUninitialize();
    }

    // Hidden; it owns the forms and carries the caption and the icon.
    bool createWindow() override
    {
        theWindow =
            CreateWindowExW(0, applicationClass(), L"", WS_POPUP | WS_CAPTION | WS_SYSMENU, 0, 0, 0,
                            0, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
        if (!theWindow)
            return false;
        // The static procedure gets this object back from the reference data given here.
        SetWindowSubclass(theWindow, procedure, 0, reinterpret_cast<DWORD_PTR>(this));
        // An icon name set before the window existed takes effect now.
        applyIcon();
        return true;
    }

    void destroyWindow() override
    {
        if (theWindow)
            DestroyWindow(theWindow); // the forms it owns go with it
        theWindow = nullptr;
    }

    void setCaption(const std::string& caption) override
    {
        if (theWindow)
            SetWindowTextW(theWindow, toWide(caption).c_str());
    }

    bool setIcon(const std::string& name) override
    {
        const std::wstring id = toWide(name);
        // An unknown name is refused before iconName_ changes, so the present icon stays.
        if (name.empty() || !FindResourceW(GetModuleHandleW(nullptr), id.c_str(), RT_GROUP_ICON))
            return false;
        iconName_ = name;
        applyIcon();
        return true;
    }

    bool runLoop() override
    {
        // Clears what an earlier run left behind; a stop asked for before this point has no
        // effect.
        stopped_ = false;
        MSG message;
        while (!stopped_) {
            // Peeking rather than blocking lets the flag be tested after each message. A handler
            // that calls stopLoop posts nothing, yet the loop ends before it would wait again.
            if (!PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
                WaitMessage();
                continue;
            }
            // WM_QUIT is off the queue by now, so the true result is the caller's only sign of it;
            // false means that stopLoop ended the run.
            if (message.message == WM_QUIT)
                return true;
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
        return false;
    }

    void stopLoop() override { stopped_ = true; }

    bool processMessages() override
    {
        MSG message;
        // Empties the queue without waiting. The stop flag is not looked at here, so a stop asked
        // for meanwhile is left for the enclosing runLoop to see.
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            if (message.message == WM_QUIT)
                return true;
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
        return false;
    }

    // Taken from the queue like any other message.
    void postQuit(int generation) override
    {
        // Without the window there is nothing to post to and the request is dropped. The
        // generation survives the trip through wParam, even a negative one: -1 comes back as -1.
        if (theWindow)
            PostMessageW(theWindow, quitMessage, WPARAM(generation), 0);
    }

    Extent screenSize() const override
    {
        // Sizes are given at 96 dots per inch: a screen 2880 pixels wide at 144 dots per inch
        // counts as 1920.
        const UINT dpi = GetDpiForSystem();
        return {toLogical(GetSystemMetrics(SM_CXSCREEN), dpi),
                toLogical(GetSystemMetrics(SM_CYSCREEN), dpi)};
    }

    void setHintFont(const TFontRec& font) override { Tooltip::setFontRecord(font); }

    void showMessageBox(const std::string& text, const std::string& caption,
                        NativeWindow* owner) override
    {
        // A null owner stays null through the cast, and the box is then given a null window
        // handle.
        const Win32Window* window = win32WindowOf(owner);
        showSystemMessageBox(text, caption, window ? window->hwnd() : nullptr);
    }

private:
    static LRESULT CALLBACK procedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam,
                                      UINT_PTR, DWORD_PTR reference)
    {
        auto* application = reinterpret_cast<Win32Application*>(reference);
        switch (message) {
        case quitMessage:
            application->events_.quitTaken(int(wParam));
            return 0;
        case WM_CLOSE: // from the system: the main form decides
            application->events_.closeRequested();
            return 0;
        case WM_NCDESTROY:
            // This is the last message a window gets, so the subclass comes off here; the break
            // still passes the message down the chain.
            RemoveWindowSubclass(hwnd, procedure, 0);
            // Covers a window destroyed by other means than destroyWindow, so that
            // applicationWindow does not return a dead handle.
            if (theWindow == hwnd)
                theWindow = nullptr;
            break;
        default:
            break;
        }
        return DefSubclassProc(hwnd, message, wParam, lParam);
    }

    void applyIcon()
    {
        if (!theWindow || iconName_.empty())
            return;
        const std::wstring id = toWide(iconName_);
        for (auto [which, metric] : {std::pair{ICON_BIG, SM_CXICON}, {ICON_SMALL, SM_CXSMICON}}) {
            const int size = GetSystemMetrics(metric);
            // LR_SHARED leaves the icons to the system, so none is destroyed here. A size that
            // fails to load leaves the window's icon of that size as it was.
            auto* icon = static_cast<HICON>(LoadImageW(GetModuleHandleW(nullptr), id.c_str(),
                                                       IMAGE_ICON, size, size, LR_SHARED));
            if (icon)
                SendMessageW(theWindow, WM_SETICON, WPARAM(which), reinterpret_cast<LPARAM>(icon));
        }
    }

    NativeApplicationEvents& events_;
    std::string iconName_;
    bool comReady_ = false;
    bool stopped_ = false;
};

} // namespace

HWND applicationWindow()
{
    return theWindow;
}

// Windows has a display whenever the program runs.
std::unique_ptr<NativeApplication> startWindowSystem(int&, char**, NativeApplicationEvents& events)
{
    return std::make_unique<Win32Application>(events);
}

// Windows knows a program's windows by the program itself: the taskbar groups them with
// the Start-menu shortcut that starts it, with nothing to set.
void setProgramIdentity(const std::string&, const std::string&) {}

} // namespace flowkit
