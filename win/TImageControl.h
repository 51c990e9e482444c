// A control that shows an image made by the program: each paint copies the image to the
// top-left corner of the client area; nothing is drawn during painting. Created flat; not
// a tab stop.
//
// The image is made in pixels at 96 dots per inch, for the client area's size at that
// resolution (imageWidth, imageHeight). At a display scaling above 100 % each paint shows
// it scaled to the display (scaledImage: every pixel a block of whole display pixels), so
// that it shows the same picture, only larger; at 100 % it is copied pixel for pixel.
#pragma once

#include "core/PixelImage.h"
#include "win/ScaledImage.h"
#include "win/TControl.h"

#include <functional>
#include <memory>
#include <string>

namespace flowkit {

class NativeImage;

class TImageControl : public TControl
{
public:
    explicit TImageControl(TControl* parent);

    // Where each paint finds the image to show: the pixels must stay valid until the next
    // paint or until the source is replaced. No source, or a view without pixels, shows
    // the background colour.
    void setImageSource(std::function<PixelView()> source);

    // The size of the client area in pixels at 96 dots per inch: the size an image that
    // fills it is made at.
    int imageWidth() const;
    int imageHeight() const;

    // What the image shows, as text, for assistive technology (a screen reader): the
    // control's accessible text and value (its role is a static text). A change is
    // announced as a change of that text.
    void setAccessibleText(const std::string& text);

private:
    // The native image while it is there.
    NativeImage* nativeImage() const;

    struct ImageEvents;
    ImageEvents& events_;           // owned by TControl
    NativeImage* window_ = nullptr; // likewise
};

} // namespace flowkit
