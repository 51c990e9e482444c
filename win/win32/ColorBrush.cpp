/*
 * Resolves colours that are either plain values or system colour indexes, and keeps the background
 * brush to match.
 */
#include "win/win32/ColorBrush.h"

namespace flowkit {

namespace {

bool isSystemColor(TColor color)
{
    // A top byte of FF marks a system colour with its index in the low byte: 0xFF000005 is index
    // 5, while 0x00FF8000 is a plain colour.
    return (color & 0xFF000000u) == 0xFF000000u;
}

} // namespace

COLORREF toColorRef(TColor color)
{
    if (isSystemColor(color))
        return GetSysColor(int(color & 0xFFu));
    return color & 0xFFFFFFu; // 0x00BBGGRR already
}

ColorBrush::~ColorBrush()
{
    release();
}

void ColorBrush::release()
{
    // System brushes belong to Windows and must not be deleted.
    if (owned_)
        DeleteObject(brush_);
    brush_ = nullptr;
    owned_ = false;
}

void ColorBrush::setColors(TColor background, TColor text)
{
    release();
    background_ = background;
    text_ = text;
    owned_ = !isSystemColor(background);
    brush_ = owned_ ? CreateSolidBrush(toColorRef(background))
                    : GetSysColorBrush(int(background & 0xFFu));
}

HBRUSH ColorBrush::paint(HDC dc) const
{
    // Colours are looked up at each call, so system colours follow a change of theme. The brush
    // returned stays owned here and lasts until the next setColors.
    SetTextColor(dc, toColorRef(text_));
    SetBkColor(dc, toColorRef(background_));
    return brush_;
}

} // namespace flowkit
