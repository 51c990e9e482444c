// An edit box on the page: an <input> (single-line) or a <textarea> (multi-line). Both
// hold a line break as "\n"; the script brackets the user's input for the layer's watch of
// the caret and reports every edit.
#include "win/web/WebWindow.h"

namespace flowkit {

namespace {

class WebBox final : public WebWindow, public NativeBox
{
public:
    WebBox(WebWindow& parent, NativeEvents& events, bool multiLine)
        : WebWindow(multiLine ? DomKind::memoBox : DomKind::lineBox, events, &parent)
    {
    }

    Selection selection() const override
    {
        return {vcSelectionFrom(handle()), vcSelectionTo(handle())};
    }
    void setSelection(int from, int to) override { vcSetSelection(handle(), from, to); }
    std::u16string_view lineBreak() const override { return u"\n"; }
    void setMaxLength(int length) override { vcSetMaxLength(handle(), length); }
    void setReadOnly(bool on) override { vcSetReadOnly(handle(), on ? 1 : 0); }
    bool readOnly() const override { return vcReadOnly(handle()) != 0; }
    void setAlignment(Alignment alignment) override { vcSetAlignment(handle(), int(alignment)); }
    void setHideSelection(bool on) override { vcSetHideSelection(handle(), on ? 1 : 0); }
    void setWordWrap(bool on) override { vcSetWordWrap(handle(), on ? 1 : 0); }
    void setScrollBars(ScrollBars bars) override { vcSetScrollBars(handle(), int(bars)); }
};

} // namespace

std::unique_ptr<NativeBox> createBox(NativeWindow& parent, NativeEvents& events, bool multiLine)
{
    return std::make_unique<WebBox>(webWindowOf(parent), events, multiLine);
}

} // namespace flowkit
