// A label's behaviour, whatever the window system: its caption, and its size following the
// caption and the font when it sizes itself.
#include "win/TStaticText.h"

#include "win/ControlEvents.h"
#include "win/TControlImpl.h"

namespace flowkit {

// A label's events, and what the label keeps.
struct TStaticText::LabelEvents final : ControlEvents
{
    explicit LabelEvents(TStaticText& label) : ControlEvents(label), label(label) {}

    void fontChanged() override { fitToText(); }

    // With auto-size on, the label takes the size of its caption, where it is.
    void fitToText()
    {
        NativeLabel* w = label.nativeLabel();
        if (!autoSize || !w)
            return;
        const Bounds at = w->bounds();
        const Extent fitted = w->fittedSize();
        w->setBounds({at.left, at.top, fitted.width, fitted.height});
        reportResize(label);
    }

    TStaticText& label;
    std::string caption;
    bool autoSize = false;
};

TStaticText::TStaticText(TControl* parent)
    : TControl(parent), events_(adoptEvents(std::make_unique<LabelEvents>(*this)))
{
    if (NativeWindow* p = parentWindow())
        attach(window_, createLabel(*p, events_), false);
}

NativeLabel* TStaticText::nativeLabel() const
{
    return window_ && window_->exists() ? window_ : nullptr;
}

void TStaticText::setCaption(const std::string& caption)
{
    events_.caption = caption;
    if (NativeLabel* w = nativeLabel()) {
        w->setText(toUnits(caption));
        events_.fitToText();
    }
}

// As the window holds it while there is one.
std::string TStaticText::caption() const
{
    const NativeLabel* w = nativeLabel();
    return w ? fromUnits(w->text()) : events_.caption;
}

void TStaticText::setAutoSize(bool on)
{
    events_.autoSize = on;
    events_.fitToText();
}

bool TStaticText::autoSize() const
{
    return events_.autoSize;
}

void TStaticText::setAlignment(Alignment alignment)
{
    if (NativeLabel* w = nativeLabel())
        w->setAlignment(alignment);
}

} // namespace flowkit
