// A label on Win32: the system's STATIC control, its text plain (no "&" makes a mnemonic).
#include "win/win32/DpiFonts.h"
#include "win/win32/Win32Window.h"
#include "win/win32/WindowClasses.h"

namespace flowkit {

namespace {

class Win32Label final : public Win32Window, public NativeLabel
{
public:
    Win32Label(HWND parent, NativeEvents& events) : Win32Window(events)
    {
        attach(createChildWindow(L"STATIC", SS_LEFT | SS_NOPREFIX, 0, parent));
    }

    void setAlignment(Alignment alignment) override
    {
        LONG_PTR style = GetWindowLongPtrW(hwnd(), GWL_STYLE) & ~LONG_PTR(SS_TYPEMASK);
        style |= alignment == Alignment::right    ? SS_RIGHT
                 : alignment == Alignment::center ? SS_CENTER
                                                  : SS_LEFT;
        SetWindowLongPtrW(hwnd(), GWL_STYLE, style);
        InvalidateRect(hwnd(), nullptr, TRUE);
    }

    // The text's extent in its font, rounded up to whole pixels at 96 dots per inch, with
    // the edge around it.
    Extent fittedSize() const override
    {
        const std::u16string units = text();
        const std::wstring wide = units.empty() ? L" " : std::wstring(units.begin(), units.end());
        HDC dc = GetDC(hwnd());
        HGDIOBJ previous = SelectObject(dc, font());
        RECT r{0, 0, 0, 0};
        DrawTextW(dc, wide.c_str(), -1, &r, DT_CALCRECT | DT_NOPREFIX | DT_EXPANDTABS);
        SelectObject(dc, previous);
        ReleaseDC(hwnd(), dc);
        const UINT dpi = dpiOfWindow(hwnd());
        const auto up = [dpi](int device) { return (device * 96 + int(dpi) - 1) / int(dpi); };
        return {up(int(r.right - r.left)) + 2 * edge(), up(int(r.bottom - r.top)) + 2 * edge()};
    }
};

} // namespace

std::unique_ptr<NativeLabel> createLabel(NativeWindow& parent, NativeEvents& events)
{
    return std::make_unique<Win32Label>(win32WindowOf(&parent)->hwnd(), events);
}

} // namespace flowkit
