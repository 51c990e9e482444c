/*
 * Shows a text in a system STATIC control and, while autoSize_ is on, keeps the control's size
 * fitted to it. A new caption, a new font or a call of setAutoSize leads to fitToText, which
 * measures the window's text, stores the size at 96 dots per inch, places the window and only then
 * reports the resize.
 */
#include "win/TStaticText.h"

#include "win/win32/TControlImpl.h"

namespace flowkit {

TStaticText::TStaticText(TControl* parent) : TControl(parent)
{
    // Plain text: no "&" makes a mnemonic.
    createWindow(*this, L"STATIC", SS_LEFT | SS_NOPREFIX, 0, false);
    impl().fontChanged = [this] { fitToText(); };
}

TStaticText::~TStaticText()
{
    impl().fontChanged = nullptr;
}

void TStaticText::setCaption(const std::string& caption)
{
    if (!impl().hwnd)
        return;
    SetWindowTextW(impl().hwnd, toWide(caption).c_str());
    fitToText();
}

std::string TStaticText::caption() const
{
    return impl().hwnd ? fromWide(windowText(impl().hwnd)) : std::string();
}

void TStaticText::setAutoSize(bool on)
{
    autoSize_ = on;
    fitToText();
}

bool TStaticText::autoSize() const
{
    return autoSize_;
}

void TStaticText::setAlignment(Alignment alignment)
{
    HWND hwnd = impl().hwnd;
    if (!hwnd)
        return;
    // The alignments are values of one type field, not separate bits, so the whole field is
    // cleared first; SS_NOPREFIX lies outside it and stays.
    LONG_PTR style = GetWindowLongPtrW(hwnd, GWL_STYLE) & ~LONG_PTR(SS_TYPEMASK);
    style |= alignment == Alignment::right    ? SS_RIGHT
             : alignment == Alignment::center ? SS_CENTER
                                              : SS_LEFT;
    SetWindowLongPtrW(hwnd, GWL_STYLE, style);
    InvalidateRect(hwnd, nullptr, TRUE);
}

void TStaticText::fitToText()
{
    Impl& d = impl();
    if (!autoSize_ || !d.hwnd)
        return;
    const std::wstring text = windowText(d.hwnd);
    HDC dc = GetDC(d.hwnd);
    // A fresh DC holds the system's default font; without the control's own the measure would be
    // wrong.
    HGDIOBJ previous = SelectObject(dc, d.hfont);
    RECT r{0, 0, 0, 0};
    // DT_CALCRECT only measures. An empty text is measured as a space, so the control keeps the
    // height of a line.
    DrawTextW(dc, text.empty() ? L" " : text.c_str(), -1, &r,
              DT_CALCRECT | DT_NOPREFIX | DT_EXPANDTABS);
    SelectObject(dc, previous);
    ReleaseDC(d.hwnd, dc);
    // Rounded up to whole pixels at 96 dots per inch, with the edge around the text.
    const UINT dpi = dpiOf(*this);
    const int edge = 2 * edgeWidth(d.look, d.createdSunken);
    // At 144 dots per inch, 100 device pixels give (9600 + 143) / 144 = 67; rounding down to 66
    // would leave the text too little room.
    const auto up = [dpi](int device) { return (device * 96 + int(dpi) - 1) / int(dpi); };
    d.width = up(int(r.right - r.left)) + edge;
    d.height = up(int(r.bottom - r.top)) + edge;
    placeWindow(*this);
    reportResize(*this);
}

} // namespace flowkit
