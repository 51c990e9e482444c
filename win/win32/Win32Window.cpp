/*
 * Holds the state and window calls that the controls have in common. A derived class creates its
 * window and passes it to attach, which ties it to the object by a property, for finding the
 * object from a handle, and by a subclass, for its messages. detach undoes these ties before a
 * window is destroyed or replaced. Bounds are kept at 96 dots per inch and the font as a record,
 * so that rescale can derive both anew.
 */
#include "win/win32/Win32Window.h"

#include "win/win32/DpiFonts.h"
#include "win/win32/WideText.h"

#include <commctrl.h>

namespace flowkit {

namespace {

const wchar_t windowProperty[] = L"Flowkit.Control";

} // namespace

Win32Window* win32WindowOf(HWND hwnd)
{
    // A window that attach never marked has no such property and gives null.
    return hwnd ? static_cast<Win32Window*>(GetPropW(hwnd, windowProperty)) : nullptr;
}

Win32Window* win32WindowOf(NativeWindow* window)
{
    return dynamic_cast<Win32Window*>(window);
}

Win32Window::~Win32Window()
{
    // Detached first, so that the messages of destruction do not reach an object whose derived
    // part is already gone.
    if (HWND hwnd = detach())
        DestroyWindow(hwnd); // its children go with it
    if (font_)
        DeleteObject(font_);
}

void Win32Window::attach(HWND hwnd)
{
    hwnd_ = hwnd;
    // After a failed creation the handle stays null, and detach has nothing to undo.
    if (!hwnd)
        return;
    SetPropW(hwnd, windowProperty, this);
    setAccessibleFacts(hwnd, this);
    SetWindowSubclass(hwnd, procedure, 0, reinterpret_cast<DWORD_PTR>(this));
}

HWND Win32Window::detach()
{
    HWND hwnd = hwnd_;
    if (!hwnd)
        return nullptr;
    RemoveWindowSubclass(hwnd, procedure, 0);
    RemovePropW(hwnd, windowProperty);
    setAccessibleFacts(hwnd, nullptr);
    hwnd_ = nullptr;
    return hwnd;
}

void Win32Window::replace(HWND hwnd)
{
    HWND old = detach();
    // The old window must still exist here: the new one is put directly behind it and so inherits
    // its place in the z-order.
    if (hwnd)
        SetWindowPos(hwnd, old, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    DestroyWindow(old);
    attach(hwnd);
    // A new window starts with the system's font; the object's own font outlives the old window
    // and is handed on.
    if (hwnd)
        SendMessageW(hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(font_), TRUE);
}

bool Win32Window::handle(UINT, WPARAM, LPARAM, LRESULT&)
{
    return false;
}

void Win32Window::setBounds(Bounds bounds)
{
    // Kept as given, not read back from the window, so that rounding does not build up over
    // repeated rescaling.
    bounds_ = bounds;
    const UINT dpi = dpiOfWindow(hwnd_);
    SetWindowPos(hwnd_, nullptr, toDevice(bounds.left, dpi), toDevice(bounds.top, dpi),
                 toDevice(bounds.width, dpi), toDevice(bounds.height, dpi),
                 SWP_NOZORDER | SWP_NOACTIVATE);
}

Extent Win32Window::clientSize() const
{
    RECT r{};
    if (!GetClientRect(hwnd_, &r))
        return {};
    return {int(r.right - r.left), int(r.bottom - r.top)};
}

void Win32Window::setEdge(int width)
{
    edge_ = width;
    LONG_PTR style = GetWindowLongPtrW(hwnd_, GWL_STYLE) & ~LONG_PTR(WS_BORDER);
    LONG_PTR exStyle = GetWindowLongPtrW(hwnd_, GWL_EXSTYLE) & ~LONG_PTR(WS_EX_CLIENTEDGE);
    // Width 2 is the sunken edge, 1 a thin line, and other values leave no frame.
    if (width == 2)
        exStyle |= WS_EX_CLIENTEDGE;
    else if (width == 1)
        style |= WS_BORDER;
    SetWindowLongPtrW(hwnd_, GWL_STYLE, style);
    SetWindowLongPtrW(hwnd_, GWL_EXSTYLE, exStyle);
    // Changed frame styles show only once SWP_FRAMECHANGED makes the system work out the frame
    // again.
    SetWindowPos(hwnd_, nullptr, 0, 0, 0, 0,
                 SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    InvalidateRect(hwnd_, nullptr, TRUE);
}

void Win32Window::setColors(TColor background, TColor text)
{
    colors_.setColors(background, text);
    InvalidateRect(hwnd_, nullptr, TRUE);
}

void Win32Window::setFont(const TFontRec& font, bool namedFace)
{
    fontRecord_ = font;
    namedFace_ = namedFace;
    remakeFont();
}

void Win32Window::remakeFont()
{
    HFONT old = font_;
    font_ = makeFont(fontRecord_, namedFace_, dpiOfWindow(hwnd_));
    // The window must have the new font before the old one is deleted, or it would draw with a
    // dead handle.
    SendMessageW(hwnd_, WM_SETFONT, reinterpret_cast<WPARAM>(font_), TRUE);
    if (old)
        DeleteObject(old);
    events_.fontChanged();
}

void Win32Window::setText(std::u16string_view text)
{
    // The copy also supplies the terminating null, which a view need not have.
    const std::wstring wide(text.begin(), text.end());
    SetWindowTextW(hwnd_, wide.c_str());
}

std::u16string windowText(HWND hwnd)
{
    const int length = hwnd ? GetWindowTextLengthW(hwnd) : 0;
    if (length <= 0)
        return {};
    // One unit more for the terminating null, cut off again below: for "abc" the buffer has 4
    // units, 3 are reported and 3 remain. The first length may exceed the real one, so the count
    // actually copied decides.
    std::wstring text(std::size_t(length) + 1, L'\0');
    const int got = GetWindowTextW(hwnd, text.data(), length + 1);
    text.resize(std::size_t(got > 0 ? got : 0));
    return std::u16string(unitsOf(text));
}

std::u16string Win32Window::text() const
{
    return windowText(hwnd_);
}

void Win32Window::setVisible(bool on)
{
    // SW_SHOWNA shows the window without activating it.
    ShowWindow(hwnd_, on ? SW_SHOWNA : SW_HIDE);
}

bool Win32Window::showing() const
{
    return IsWindowVisible(hwnd_);
}

void Win32Window::setEnabled(bool on)
{
    EnableWindow(hwnd_, on);
}

bool Win32Window::enabled() const
{
    return IsWindowEnabled(hwnd_);
}

void Win32Window::setCursor(Cursor cursor)
{
    const wchar_t* shape = nullptr;
    switch (cursor) {
    case Cursor::arrow:
        shape = IDC_ARROW;
        break;
    case Cursor::iBeam:
        shape = IDC_IBEAM;
        break;
    case Cursor::cross:
        shape = IDC_CROSS;
        break;
    case Cursor::hand:
        shape = IDC_HAND;
        break;
    case Cursor::wait:
        shape = IDC_WAIT;
        break;
    case Cursor::none:
        break;
    }
    // System cursors are shared, so the former one is not destroyed; Cursor::none gives a null
    // handle.
    cursor_ = shape ? LoadCursorW(nullptr, shape) : nullptr;
}

void Win32Window::setHint(const std::string& text)
{
    hint_ = text;
    tooltip_.set(hwnd_, text);
}

void Win32Window::setAccessibleName(const std::string& name)
{
    accessibleName_ = name;
}

void Win32Window::setTabStop(bool on)
{
    tabStop_ = on;
    const LONG_PTR style = GetWindowLongPtrW(hwnd_, GWL_STYLE);
    SetWindowLongPtrW(hwnd_, GWL_STYLE, on ? style | WS_TABSTOP : style & ~LONG_PTR(WS_TABSTOP));
}

void Win32Window::setFocus()
{
    SetFocus(hwnd_);
}

void Win32Window::focusByKeyboard(bool)
{
    SetFocus(hwnd_);
}

bool Win32Window::focused() const
{
    return GetFocus() == hwnd_;
}

void Win32Window::invalidate()
{
    InvalidateRect(hwnd_, nullptr, FALSE);
}

void Win32Window::rescale()
{
    // Font and bounds are renewed before resized() is raised, so its receiver finds the control at
    // the new scale.
    remakeFont();
    tooltip_.rescale(hwnd_);
    if (hwnd_)
        setBounds(bounds_);
    events_.resized();
}

} // namespace flowkit
