// The seven-segment LED readout: shows a text as a row of segment cells. Its image is
// rendered whenever the text, the size or the colour set changes, and each paint copies
// it to the window.
#pragma once

#include "components/TKWin.h"
#include "led/LedRenderer.h"

#include <cstdint>
#include <string>

namespace flowkit {

class TImageControl;

class TKLedNumber : public TKWin
{
public:
    explicit TKLedNumber(TKWin* parent);
    ~TKLedNumber() override;

    // Settings, besides the common ones.
    std::string initialText; // shown from initialisation until the first value
    int textAlignment = 0;   // 0 left; 1 right, two pixels short of the edge; else centred
    TColor backColor = rgbColor(0, 0, 0);
    TColor litColor = rgbColor(0, 255, 0);
    TColor unlitColor = rgbColor(0, 128, 0);
    bool showUnlit = false;      // draw the unlit segments of every cell
    bool hoverHighlight = false; // the hover colours while the mouse is over the readout
    TColor hoverBackColor = rgbColor(0, 0, 0);
    TColor hoverLitColor = rgbColor(255, 0, 0);
    TColor hoverUnlitColor = rgbColor(128, 0, 0);

    // Input: shows the text form of the incoming value (of `displayText` when linked).
    void showValue(TData& d, std::uint16_t index);
    // Data input that supplies the text in place of the incoming value.
    TK_Event displayText;

    const std::string& shownText() const { return shownText_; }
    // The last rendering, of the window's client size at 96 dots per inch (the window
    // shows it scaled to the display).
    const PixelImage& image() const { return image_; }
    bool highlighted() const { return highlighted_; }

protected:
    std::unique_ptr<TControl> createWindow(TControl* parentWindow) override;
    // Set-up: the initial text and the normal colours become current, then the common
    // settings are applied; giving the window its size renders the text.
    void applySettings() override;

private:
    TImageControl& control() const;
    void resizeImage();
    void render();
    void setHighlighted(bool on);

    std::string shownText_;
    PixelImage image_;
    bool highlighted_ = false;
};

} // namespace flowkit
