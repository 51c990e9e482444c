// A control that shows an image made by the program: each paint copies the image to the
// top-left corner of the client area; nothing is drawn during painting. Created flat; not
// a tab stop.
#pragma once

#include "TControl.h"

namespace flowkit {

struct PixelImage;

class TImageControl : public TControl
{
public:
    explicit TImageControl(TControl* parent);
    ~TImageControl() override;

    // The image shown; not owned, it must outlive the control or be replaced first. Null
    // shows the background colour.
    void setImage(const PixelImage* image);
    const PixelImage* image() const;
};

} // namespace flowkit
