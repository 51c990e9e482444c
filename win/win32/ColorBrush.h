// The colours a window is painted in: its background brush and the colour of its text.
// A colour is explicit (0x00BBGGRR) or one of the system's (SystemColors.h), which follows
// the desktop.
#pragma once

#include "core/TColor.h"

#include <windows.h>

namespace flowkit {

COLORREF toColorRef(TColor color);

class ColorBrush
{
public:
    ColorBrush() = default;
    ~ColorBrush();
    ColorBrush(const ColorBrush&) = delete;
    ColorBrush& operator=(const ColorBrush&) = delete;

    void setColors(TColor background, TColor text);
    // The brush of the background: a system colour's own brush, else one made and owned.
    HBRUSH brush() const { return brush_; }
    // Sets the device context's text and background colours (WM_CTLCOLOR*); returns the
    // brush.
    HBRUSH paint(HDC dc) const;

private:
    void release();

    TColor background_ = 0;
    TColor text_ = 0;
    HBRUSH brush_ = nullptr;
    bool owned_ = false;
};

} // namespace flowkit
