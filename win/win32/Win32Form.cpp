// A form on Win32: a top-level window of our own class, owned by the application window.
// Its bounds are its outer size and place at 96 dots per inch; it follows a new scaling
// of its monitor with its controls.
#include "win/win32/DpiFonts.h"
#include "win/win32/WideText.h"
#include "win/win32/Win32Application.h"
#include "win/win32/Win32Window.h"
#include "win/win32/WindowClasses.h"

namespace flowkit {

namespace {

// The frame of a border style. The main form gets its own taskbar button: its owner, the
// application window, stays hidden.
void frameStyles(BorderStyle borderStyle, bool mainForm, DWORD& style, DWORD& exStyle)
{
    switch (borderStyle) {
    case BorderStyle::none:
        style = WS_POPUP;
        exStyle = 0;
        break;
    case BorderStyle::single:
        style = WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
        exStyle = WS_EX_WINDOWEDGE;
        break;
    case BorderStyle::dialog: // a raised dialog frame, no minimise or maximise box
        style = WS_CAPTION | WS_SYSMENU;
        exStyle = WS_EX_DLGMODALFRAME | WS_EX_WINDOWEDGE;
        break;
    case BorderStyle::sizeable:
        style = WS_OVERLAPPEDWINDOW;
        exStyle = WS_EX_WINDOWEDGE;
        break;
    }
    style |= WS_CLIPCHILDREN;
    if (mainForm)
        exStyle |= WS_EX_APPWINDOW;
}

HICON loadIcon(const std::string& name, int metric, UINT dpi)
{
    const std::wstring id = toWide(name);
    const int size = GetSystemMetricsForDpi(metric, dpi);
    return static_cast<HICON>(
        LoadImageW(GetModuleHandleW(nullptr), id.c_str(), IMAGE_ICON, size, size, LR_DEFAULTCOLOR));
}

// The icons a form shows. They go once the window that shows them has gone: the form
// holds them in a base made before its Win32Window and destroyed after it.
struct FormIcons
{
    FormIcons() = default;
    ~FormIcons() { dropIcons(); }
    FormIcons(const FormIcons&) = delete;
    FormIcons& operator=(const FormIcons&) = delete;

    void dropIcons()
    {
        if (bigIcon_)
            DestroyIcon(bigIcon_);
        if (smallIcon_)
            DestroyIcon(smallIcon_);
        bigIcon_ = smallIcon_ = nullptr;
    }

    HICON bigIcon_ = nullptr;
    HICON smallIcon_ = nullptr;
};

class Win32Form final : private FormIcons, public Win32Window, public NativeForm
{
public:
    Win32Form(NativeEvents& events, bool mainForm) : Win32Window(events)
    {
        child_ = false;
        DWORD style = 0;
        DWORD exStyle = 0;
        frameStyles(BorderStyle::sizeable, mainForm, style, exStyle);
        attach(createTopLevelWindow(formClass(), style, exStyle, applicationWindow()));
        dpi_ = dpiOfWindow(hwnd());
    }

    void setBounds(Bounds bounds) override
    {
        bounds_ = bounds;
        SetWindowPos(hwnd(), nullptr, toDevice(bounds.left, dpi_), toDevice(bounds.top, dpi_),
                     toDevice(bounds.width, dpi_), toDevice(bounds.height, dpi_),
                     SWP_NOZORDER | SWP_NOACTIVATE);
    }

    // The place as given or moved to; the size as the frame is now.
    Bounds bounds() const override
    {
        RECT r{};
        if (!GetWindowRect(hwnd(), &r))
            return {};
        return {bounds_.left, bounds_.top, toLogical(int(r.right - r.left), dpi_),
                toLogical(int(r.bottom - r.top), dpi_)};
    }

    void setEdge(int) override {} // a form keeps the frame of its border style

    void setVisible(bool on) override { ShowWindow(hwnd(), on ? SW_SHOW : SW_HIDE); }

    void setBorderStyle(BorderStyle borderStyle, bool mainForm) override
    {
        DWORD style = 0;
        DWORD exStyle = 0;
        frameStyles(borderStyle, mainForm, style, exStyle);
        style |= DWORD(GetWindowLongPtrW(hwnd(), GWL_STYLE)) & (WS_VISIBLE | WS_DISABLED);
        SetWindowLongPtrW(hwnd(), GWL_STYLE, LONG_PTR(style));
        SetWindowLongPtrW(hwnd(), GWL_EXSTYLE, LONG_PTR(exStyle));
        // The outer size stays; the client area follows the new frame.
        SetWindowPos(hwnd(), nullptr, 0, 0, 0, 0,
                     SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }

    // In the display's pixels: the client area's, plus what the frame takes at its dots
    // per inch. The outer size kept is that at 96 dots per inch.
    void setClientSize(Extent size) override
    {
        RECT r{0, 0, toDevice(size.width, dpi_), toDevice(size.height, dpi_)};
        AdjustWindowRectExForDpi(&r, DWORD(GetWindowLongPtrW(hwnd(), GWL_STYLE)), FALSE,
                                 DWORD(GetWindowLongPtrW(hwnd(), GWL_EXSTYLE)), dpi_);
        bounds_.width = toLogical(int(r.right - r.left), dpi_);
        bounds_.height = toLogical(int(r.bottom - r.top), dpi_);
        SetWindowPos(hwnd(), nullptr, 0, 0, int(r.right - r.left), int(r.bottom - r.top),
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }

    bool setIcon(const std::string& name) override
    {
        if (name.empty())
            return false;
        HICON big = loadIcon(name, SM_CXICON, dpi_);
        if (!big)
            return false;
        HICON small = loadIcon(name, SM_CXSMICON, dpi_);
        SendMessageW(hwnd(), WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(big));
        SendMessageW(hwnd(), WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(small ? small : big));
        dropIcons();
        bigIcon_ = big;
        smallIcon_ = small;
        icon_ = name;
        return true;
    }

    void activate() override
    {
        SetForegroundWindow(hwnd());
        SetActiveWindow(hwnd());
    }

    void close() override { SendMessageW(hwnd(), WM_CLOSE, 0, 0); }

private:
    bool handle(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override
    {
        switch (message) {
        case WM_CLOSE:
            if (events().closeRequested())
                ShowWindow(hwnd(), SW_HIDE);
            result = 0;
            return true;
        case WM_ERASEBKGND: {
            RECT r{};
            GetClientRect(hwnd(), &r);
            FillRect(reinterpret_cast<HDC>(wParam), &r, colors().brush());
            result = 1;
            return true;
        }
        case WM_MOVE: {
            RECT r{};
            GetWindowRect(hwnd(), &r);
            bounds_.left = toLogical(int(r.left), dpi_);
            bounds_.top = toLogical(int(r.top), dpi_);
            return false;
        }
        case WM_ACTIVATE:
            // Activated, and not as an icon: the focus goes back where the form keeps it,
            // not to the form's own window as the system would put it.
            if (LOWORD(wParam) != WA_INACTIVE && HIWORD(wParam) == 0 && events().activated()) {
                result = 0;
                return true;
            }
            return false;
        case WM_SETFOCUS: // the form's own window was given the focus: a tab stop takes it
            events().activated();
            result = 0;
            return true;
        case WM_DPICHANGED:
            rescale(HIWORD(wParam), *reinterpret_cast<const RECT*>(lParam));
            if (!icon_.empty())
                setIcon(icon_);
            result = 0;
            return true;
        default:
            return false;
        }
    }

    // A new dots per inch (the form moved to another monitor, or the scaling changed):
    // the form takes the size the system suggests, its controls their fonts and bounds at
    // the new scale; each control then reports its new client size.
    void rescale(UINT dpi, const RECT& suggested)
    {
        dpi_ = dpi;
        SetWindowPos(hwnd(), nullptr, suggested.left, suggested.top,
                     suggested.right - suggested.left, suggested.bottom - suggested.top,
                     SWP_NOZORDER | SWP_NOACTIVATE);
        remakeFont();
        rescaleHint();
        EnumChildWindows(
            hwnd(),
            [](HWND child, LPARAM) -> BOOL {
                if (Win32Window* window = win32WindowOf(child))
                    window->rescale();
                return TRUE;
            },
            0);
    }

    UINT dpi_ = 96; // the dots per inch its bounds are placed at
    std::string icon_;
};

} // namespace

std::unique_ptr<NativeForm> createForm(NativeEvents& events, bool mainForm)
{
    return std::make_unique<Win32Form>(events, mainForm);
}

} // namespace flowkit
