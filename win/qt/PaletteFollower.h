// What follows the desktop's palette: a window whose colours may be system colours, told
// when the palette has changed (WidgetEvents).
#pragma once

namespace flowkit {

class PaletteFollower
{
public:
    virtual void followDesktopPalette() = 0;

protected:
    ~PaletteFollower() = default;
};

} // namespace flowkit
