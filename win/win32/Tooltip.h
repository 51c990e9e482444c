// The tooltip that shows a window's hint: a tooltip window of the common controls, owned
// by the window's top-level window, in the tooltips' font made for the window's dots per
// inch.
#pragma once

#include "core/TFontRec.h"

#include <windows.h>

#include <string>

namespace flowkit {

class Tooltip
{
public:
    Tooltip() = default;
    ~Tooltip();
    Tooltip(const Tooltip&) = delete;
    Tooltip& operator=(const Tooltip&) = delete;

    // Shows `text` over `window`; empty: no tooltip.
    void set(HWND window, const std::string& text);
    // The font made anew for the window's dots per inch now.
    void rescale(HWND window);
    // Null while there is none.
    HWND window() const { return tooltip_; }

    // The font of tooltips made from now on (TApplication::setHintFont).
    static void setFontRecord(const TFontRec& font);

private:
    void applyFont(HWND window);
    void drop();

    HWND tooltip_ = nullptr;
    HFONT font_ = nullptr; // owned
    std::string text_;
};

} // namespace flowkit
