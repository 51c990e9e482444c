#include "win/TForm.h"

#include "win/Navigation.h"
#include "win/win32/TControlImpl.h"

#include <algorithm>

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

} // namespace

struct TForm::FormData
{
    Navigation navigation;
    std::string caption;
    std::string icon;
    BorderStyle borderStyle = BorderStyle::sizeable;
    HICON bigIcon = nullptr;
    HICON smallIcon = nullptr;

    void dropIcons()
    {
        if (bigIcon)
            DestroyIcon(bigIcon);
        if (smallIcon)
            DestroyIcon(smallIcon);
        bigIcon = smallIcon = nullptr;
    }
};

namespace {

// A new dots per inch (the form moved to another monitor, or the scaling changed): the
// form takes the size the system suggests, its controls their bounds and fonts at the new
// scale; each control then reports its new client size.
void rescale(TForm& form, UINT dpi, const RECT& suggested)
{
    TControl::Impl& d = implOf(form);
    d.dpi = dpi;
    SetWindowPos(d.hwnd, nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
                 suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
    applyFont(form);
    rescaleHint(form);
    EnumChildWindows(
        d.hwnd,
        [](HWND child, LPARAM) -> BOOL {
            if (TControl* control = controlOf(child)) {
                applyFont(*control);
                rescaleHint(*control);
                placeWindow(*control);
                reportResize(*control);
            }
            return TRUE;
        },
        0);
}

} // namespace

TForm::TForm() : TControl(nullptr)
{
    f_ = std::make_unique<FormData>();
    impl().form = this;
    impl().childTabStops = &f_->navigation;
    const bool main = mainForm() == nullptr;
    DWORD style = 0;
    DWORD exStyle = 0;
    frameStyles(BorderStyle::sizeable, main, style, exStyle);
    createTopLevelWindow(*this, formClass(), style, exStyle, applicationWindow());
    impl().handler = [this](UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
        Impl& d = impl();
        switch (message) {
        case WM_CLOSE:
            if (closeQuery())
                ShowWindow(d.hwnd, SW_HIDE);
            result = 0;
            return true;
        case WM_ERASEBKGND: {
            RECT r{};
            GetClientRect(d.hwnd, &r);
            FillRect(reinterpret_cast<HDC>(wParam), &r, d.brush);
            result = 1;
            return true;
        }
        case WM_MOVE: {
            RECT r{};
            GetWindowRect(d.hwnd, &r);
            d.left = toLogical(int(r.left), d.dpi);
            d.top = toLogical(int(r.top), d.dpi);
            return false;
        }
        case WM_ACTIVATE:
            // Activated, and not as an icon: the focus goes back where the form keeps it,
            // not to the form's own window as the system would put it.
            if (LOWORD(wParam) != WA_INACTIVE && HIWORD(wParam) == 0 && formActivated(*this)) {
                result = 0;
                return true;
            }
            return false;
        case WM_SETFOCUS: // the form's own window was given the focus: a tab stop takes it
            formActivated(*this);
            result = 0;
            return true;
        case WM_DPICHANGED:
            rescale(*this, HIWORD(wParam), *reinterpret_cast<const RECT*>(lParam));
            if (!f_->icon.empty())
                setIcon(f_->icon);
            result = 0;
            return true;
        default:
            return false;
        }
    };
    formMade(*this);
}

TForm::~TForm()
{
    // Controls that outlive their form (their windows went with its window) no longer
    // have a form to leave.
    for (TControl* c : f_->navigation.tabStops())
        leaveForm(*c);
    impl().childTabStops = nullptr;
    impl().handler = nullptr;
    if (impl().hwnd)
        DestroyWindow(impl().hwnd);
    f_->dropIcons();
    formGone(*this);
}

void TForm::setBounds(int left, int top, int width, int height)
{
    Impl& d = impl();
    if (!d.hwnd)
        return;
    d.left = left;
    d.top = top;
    d.width = std::max(width, 0);
    d.height = std::max(height, 0);
    SetWindowPos(d.hwnd, nullptr, toDevice(left, d.dpi), toDevice(top, d.dpi),
                 toDevice(d.width, d.dpi), toDevice(d.height, d.dpi),
                 SWP_NOZORDER | SWP_NOACTIVATE);
    reportResize(*this);
}

int TForm::width() const
{
    RECT r{};
    return impl().hwnd && GetWindowRect(impl().hwnd, &r)
               ? toLogical(int(r.right - r.left), impl().dpi)
               : 0;
}

int TForm::height() const
{
    RECT r{};
    return impl().hwnd && GetWindowRect(impl().hwnd, &r)
               ? toLogical(int(r.bottom - r.top), impl().dpi)
               : 0;
}

int TForm::clientWidth() const
{
    return TControl::clientWidth();
}

int TForm::clientHeight() const
{
    return TControl::clientHeight();
}

// In the display's pixels: the client area's, plus what the frame takes at its dots per
// inch. The outer size kept is that at 96 dots per inch.
void TForm::setClientSize(int width, int height)
{
    Impl& d = impl();
    if (!d.hwnd)
        return;
    RECT r{0, 0, toDevice(std::max(width, 0), d.dpi), toDevice(std::max(height, 0), d.dpi)};
    AdjustWindowRectExForDpi(&r, DWORD(GetWindowLongPtrW(d.hwnd, GWL_STYLE)), FALSE,
                             DWORD(GetWindowLongPtrW(d.hwnd, GWL_EXSTYLE)), d.dpi);
    d.width = toLogical(int(r.right - r.left), d.dpi);
    d.height = toLogical(int(r.bottom - r.top), d.dpi);
    SetWindowPos(d.hwnd, nullptr, 0, 0, int(r.right - r.left), int(r.bottom - r.top),
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    reportResize(*this);
}

void TForm::setCaption(const std::string& caption)
{
    f_->caption = caption;
    if (!impl().hwnd)
        return;
    const std::wstring text = toWide(caption);
    SetWindowTextW(impl().hwnd, text.c_str());
    // The application window carries the main form's caption.
    if (mainForm() == this && applicationWindow())
        SetWindowTextW(applicationWindow(), text.c_str());
}

std::string TForm::caption() const
{
    return f_->caption;
}

void TForm::setBorderStyle(BorderStyle style)
{
    Impl& d = impl();
    if (!d.hwnd)
        return;
    f_->borderStyle = style;
    DWORD windowStyle = 0;
    DWORD exStyle = 0;
    frameStyles(f_->borderStyle, mainForm() == this || mainForm() == nullptr, windowStyle, exStyle);
    windowStyle |= DWORD(GetWindowLongPtrW(d.hwnd, GWL_STYLE)) & (WS_VISIBLE | WS_DISABLED);
    SetWindowLongPtrW(d.hwnd, GWL_STYLE, LONG_PTR(windowStyle));
    SetWindowLongPtrW(d.hwnd, GWL_EXSTYLE, LONG_PTR(exStyle));
    // The outer size stays; the client area follows the new frame.
    SetWindowPos(d.hwnd, nullptr, 0, 0, 0, 0,
                 SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    reportResize(*this);
}

BorderStyle TForm::borderStyle() const
{
    return f_->borderStyle;
}

void TForm::setIcon(const std::string& name)
{
    Impl& d = impl();
    if (name.empty() || !d.hwnd)
        return;
    HICON big = loadIcon(name, SM_CXICON, d.dpi);
    if (!big)
        return;
    HICON small = loadIcon(name, SM_CXSMICON, d.dpi);
    SendMessageW(d.hwnd, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(big));
    SendMessageW(d.hwnd, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(small ? small : big));
    f_->dropIcons();
    f_->bigIcon = big;
    f_->smallIcon = small;
    f_->icon = name;
}

bool TForm::hasIcon() const
{
    return f_->bigIcon != nullptr;
}

void TForm::show()
{
    setVisible(true);
    if (HWND hwnd = impl().hwnd) {
        SetForegroundWindow(hwnd);
        SetActiveWindow(hwnd);
    }
}

void TForm::close()
{
    if (impl().hwnd)
        SendMessageW(impl().hwnd, WM_CLOSE, 0, 0);
}

void TForm::setKeyboardNavigation(bool on)
{
    f_->navigation.setOn(on);
}

} // namespace flowkit
