#include "win/TApplication.h"

#include "core/MessageBox.h"
#include "core/TFontRec.h"
#include "win/TForm.h"
#include "win/win32/TControlImpl.h"

#include <commctrl.h>
#include <objbase.h>

#include <utility>

namespace flowkit {

namespace {

TApplication* theApplication = nullptr;
HWND theWindow = nullptr;

// The quit message of TApplication::terminate; its wParam is the generation of the
// application window it was posted for.
constexpr UINT quitMessage = WM_APP + 1;

// A modal box: the text, the caption, an OK button and no icon. It is owned by the main
// form while there is one, so that the box stays above that window and that window takes
// no input until the box is closed; before any form exists (the information switch) it
// has no owner.
void showWindowsMessageBox(const std::string& text, const std::string& caption)
{
    const TForm* owner = TForm::mainForm();
    MessageBoxW(owner ? implOf(*owner).hwnd : nullptr, toWide(text).c_str(),
                toWide(caption).c_str(), MB_OK);
}

} // namespace

HWND applicationWindow()
{
    return theWindow;
}

struct TApplication::Impl final : MainFormObserver
{
    explicit Impl(TApplication* owner) : owner(owner) {}

    void mainFormClosed() override { owner->terminate(); }
    void mainFormDestroyed() override
    {
        // Without a message loop running, the application window goes with the main form;
        // a later main form gets a new one.
        if (!running)
            destroyWindow();
    }

    static LRESULT CALLBACK windowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam,
                                       UINT_PTR, DWORD_PTR reference)
    {
        auto* d = reinterpret_cast<Impl*>(reference);
        switch (message) {
        case quitMessage:
            if (int(wParam) == d->windowGeneration)
                d->terminated = true;
            return 0;
        case WM_CLOSE: // from the system: the main form decides
            if (TForm* main = TForm::mainForm())
                main->close();
            return 0;
        case WM_NCDESTROY:
            RemoveWindowSubclass(hwnd, windowProc, 0);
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
        if (!theWindow || iconName.empty())
            return;
        const std::wstring id = toWide(iconName);
        for (auto [which, metric] : {std::pair{ICON_BIG, SM_CXICON}, {ICON_SMALL, SM_CXSMICON}}) {
            const int size = GetSystemMetrics(metric);
            auto* icon = static_cast<HICON>(LoadImageW(GetModuleHandleW(nullptr), id.c_str(),
                                                       IMAGE_ICON, size, size, LR_SHARED));
            if (icon)
                SendMessageW(theWindow, WM_SETICON, WPARAM(which), reinterpret_cast<LPARAM>(icon));
        }
    }

    void destroyWindow()
    {
        if (theWindow)
            DestroyWindow(theWindow); // the forms it owns go with it
        theWindow = nullptr;
    }

    TApplication* owner;
    MessageBoxHook previousHook;
    std::string iconName;
    bool hasIcon = false;
    bool comReady = false;
    bool running = false;
    bool terminated = false;
    int windowGeneration = 0; // a quit message belongs to the window it was posted for
};

// Windows knows a program's windows by the program itself: the taskbar groups them with
// the Start-menu shortcut that starts it, with nothing to set.
void TApplication::setIdentity(const std::string&, const std::string&) {}

TApplication::TApplication(int&, char**) : d_(std::make_unique<Impl>(this))
{
    // The common controls, in the visual style the manifest asks for.
    InitCommonControls();
    INITCOMMONCONTROLSEX classes{sizeof classes, 0xFF};
    InitCommonControlsEx(&classes);
    // Assistive technology gets its objects through COM (WM_GETOBJECT).
    d_->comReady = SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED));
    d_->previousHook = setMessageBoxHook(showWindowsMessageBox);
    TForm::setMainFormObserver(d_.get());
    theApplication = this;
}

TApplication::~TApplication()
{
    TForm::setMainFormObserver(nullptr);
    setMessageBoxHook(std::move(d_->previousHook));
    d_->destroyWindow();
    if (d_->comReady)
        CoUninitialize();
    theApplication = nullptr;
}

TApplication* TApplication::instance()
{
    return theApplication;
}

void TApplication::createWindow()
{
    if (theWindow)
        return;
    // Hidden; it owns the forms and carries the caption and the icon.
    theWindow = CreateWindowExW(0, applicationClass(), L"", WS_POPUP | WS_CAPTION | WS_SYSMENU, 0,
                                0, 0, 0, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    if (!theWindow)
        return;
    SetWindowSubclass(theWindow, Impl::windowProc, 0, reinterpret_cast<DWORD_PTR>(d_.get()));
    d_->terminated = false;
    ++d_->windowGeneration;
    d_->applyIcon();
}

void TApplication::setIcon(const std::string& name)
{
    const std::wstring id = toWide(name);
    if (name.empty() || !FindResourceW(GetModuleHandleW(nullptr), id.c_str(), RT_GROUP_ICON))
        return;
    d_->iconName = name;
    d_->hasIcon = true;
    d_->applyIcon();
}

bool TApplication::hasIcon() const
{
    return d_->hasIcon;
}

TForm* TApplication::mainForm() const
{
    return TForm::mainForm();
}

void TApplication::run()
{
    d_->running = true;
    createWindow();
    MSG message;
    while (!d_->terminated) {
        if (!PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            WaitMessage();
            continue;
        }
        if (message.message == WM_QUIT) {
            d_->terminated = true;
            break;
        }
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    d_->terminated = true;
    d_->running = false;
    d_->destroyWindow();
}

void TApplication::terminate()
{
    // The quit message: taken from the queue like any other.
    if (theWindow)
        PostMessageW(theWindow, quitMessage, WPARAM(d_->windowGeneration), 0);
}

bool TApplication::running() const
{
    return d_->running;
}

bool TApplication::terminated() const
{
    return d_->terminated;
}

void TApplication::processMessages()
{
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (message.message == WM_QUIT) {
            d_->terminated = true;
            return;
        }
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

int TApplication::screenWidth() const
{
    return toLogical(GetSystemMetrics(SM_CXSCREEN), GetDpiForSystem());
}

int TApplication::screenHeight() const
{
    return toLogical(GetSystemMetrics(SM_CYSCREEN), GetDpiForSystem());
}

void TApplication::setHintFont(const TFontRec& font)
{
    setHintFontRecord(font);
}

} // namespace flowkit
