// A form on the page: a box of its client size under a caption bar of its own, placed in
// the page's middle; the main form's caption is the page's title. Its outer size is its
// client area plus the frame the layer assumes for its border style.
#include "win/TForm.h"
#include "win/web/WebWindow.h"

#include <algorithm>

namespace flowkit {

namespace {

Extent frameOf(BorderStyle style)
{
    if (style == BorderStyle::none)
        return {0, 0};
    return {2 * formFrameWidth, 2 * formFrameWidth + formTitleHeight};
}

class WebForm final : public WebWindow, public NativeForm
{
public:
    explicit WebForm(NativeEvents& events) : WebWindow(DomKind::form, events, nullptr) {}

    // The client area is the outer size less the frame.
    void setBounds(Bounds bounds) override
    {
        const Extent frame = frameOf(style_);
        WebWindow::setBounds({bounds.left, bounds.top, std::max(bounds.width - frame.width, 0),
                              std::max(bounds.height - frame.height, 0)});
        bounds_ = bounds;
    }

    Extent clientSize() const override
    {
        const Extent frame = frameOf(style_);
        return {std::max(bounds_.width - frame.width, 0),
                std::max(bounds_.height - frame.height, 0)};
    }

    // The outer size stays; the client area follows the new frame.
    void setBorderStyle(BorderStyle style, bool) override
    {
        const Bounds outer = bounds_;
        style_ = style;
        vcSetBorderStyle(handle(), int(style));
        setBounds(outer);
    }

    void setClientSize(Extent size) override
    {
        const Extent frame = frameOf(style_);
        setBounds(
            {bounds_.left, bounds_.top, size.width + frame.width, size.height + frame.height});
    }

    bool setIcon(const std::string& name) override
    {
        return vcSetIcon(handle(), name.c_str()) != 0;
    }
    void activate() override { vcActivate(handle()); }
    void close() override
    {
        if (events().closeRequested())
            setVisible(false);
    }

private:
    BorderStyle style_ = BorderStyle::sizeable;
};

} // namespace

std::unique_ptr<NativeForm> createForm(NativeEvents& events, bool)
{
    return std::make_unique<WebForm>(events);
}

} // namespace flowkit
