// A label's behaviour, whatever the window system: its caption, and its size following the
// caption and the font when it sizes itself.
#include "win/TStaticText.h"

#include "win/ControlEvents.h"
#include "win/TControlImpl.h"

namespace flowkit {

namespace {

NativeLabel* nativeLabelOf(const TStaticText& label)
{
    return dynamic_cast<NativeLabel*>(nativeOf(label));
}

} // namespace

struct TStaticText::LabelData final : ControlEvents
{
    explicit LabelData(TStaticText& label) : ControlEvents(label) {}

    void fontChanged() override { fitToText(); }

    // With auto-size on, the label takes the size of its caption, where it is.
    void fitToText()
    {
        NativeLabel* w = nativeLabelOf(static_cast<TStaticText&>(control_));
        if (!autoSize || !w)
            return;
        const Bounds at = w->bounds();
        const Extent fitted = w->fittedSize();
        w->setBounds({at.left, at.top, fitted.width, fitted.height});
        reportResize(control_);
    }

    bool autoSize = false;
};

TStaticText::TStaticText(TControl* parent)
    : TControl(parent), l_(std::make_unique<LabelData>(*this))
{
    if (NativeWindow* p = parentWindow())
        attach(createLabel(*p, *l_), false);
}

TStaticText::~TStaticText()
{
    destroyWindow();
}

void TStaticText::setCaption(const std::string& caption)
{
    if (NativeWindow* w = nativeOf(*this)) {
        w->setText(toUnits(caption));
        l_->fitToText();
    }
}

std::string TStaticText::caption() const
{
    const NativeWindow* w = nativeOf(*this);
    return w ? fromUnits(w->text()) : std::string();
}

void TStaticText::setAutoSize(bool on)
{
    l_->autoSize = on;
    l_->fitToText();
}

bool TStaticText::autoSize() const
{
    return l_->autoSize;
}

void TStaticText::setAlignment(Alignment alignment)
{
    if (NativeLabel* w = nativeLabelOf(*this))
        w->setAlignment(alignment);
}

} // namespace flowkit
