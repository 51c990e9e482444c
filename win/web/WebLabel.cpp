// A static text on the page: an element of plain text, top-aligned, that reports a new text
// as a change of what it shows.
#include "win/web/WebWindow.h"

namespace flowkit {

namespace {

class WebLabel final : public WebWindow, public NativeLabel
{
public:
    WebLabel(WebWindow& parent, NativeEvents& events) : WebWindow(DomKind::label, events, &parent)
    {
    }

    void setText(std::u16string_view text) override
    {
        WebWindow::setText(text);
        events().textChanged(false);
    }
    void setAlignment(Alignment alignment) override { vcSetAlignment(handle(), int(alignment)); }
    Extent fittedSize() const override
    {
        return {vcFittedWidth(handle()), vcFittedHeight(handle())};
    }
};

} // namespace

std::unique_ptr<NativeLabel> createLabel(NativeWindow& parent, NativeEvents& events)
{
    return std::make_unique<WebLabel>(webWindowOf(parent), events);
}

} // namespace flowkit
