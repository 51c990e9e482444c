// Every edit box's behaviour, whatever the window system: its text and positions in the
// layer's characters, the length limit, and the change reports.
#include "win/TCustomEditImpl.h"

#include "core/LineBreaks.h"
#include "win/TControlImpl.h"
#include "win/TextPositions.h"

#include <algorithm>

namespace flowkit {

namespace {

// The box holds a line break as "\n" alone where the layer's text has "\r\n".
bool holdsBreaksAsLf(const TCustomEdit::BoxEvents& d, const NativeBox& box)
{
    return d.multiLine && box.lineBreak() == u"\n";
}

// What a line break of the box's text counts as in the layer's positions.
int breakWidth(const TCustomEdit::BoxEvents& d, const NativeBox& box)
{
    return holdsBreaksAsLf(d, box) ? 2 : 1;
}

// The longest start of `text` that is at most `limit` characters long; a line break
// "\r\n" is never cut in half.
std::string cutToLimit(std::string text, int limit)
{
    if (limit <= 0 || text.size() <= std::size_t(limit))
        return text;
    std::size_t end = std::size_t(limit);
    if (text[end - 1] == '\r' && text[end] == '\n')
        --end;
    text.resize(end);
    return text;
}

// The limit of the box: the one given, else the box's own (none in a multi-line box).
int limitOf(const TCustomEdit::BoxEvents& d)
{
    return d.maxLength > 0 ? d.maxLength : d.multiLine ? 0 : 32767;
}

} // namespace

void TCustomEdit::BoxEvents::textChanged(bool edit)
{
    ControlEvents::textChanged(edit);
    const NativeBox* w = box.nativeBox();
    if (ownChanges > 0 || !w)
        return;
    std::u16string now = w->text();
    if (!edit && now == lastText)
        return;
    lastText = std::move(now);
    caret.textChanged();
    if (box.onChange)
        box.onChange();
}

void TCustomEdit::BoxEvents::inputBegins()
{
    caret.inputBegins(box.selStart());
}

void TCustomEdit::BoxEvents::inputEnds()
{
    if (caret.inputEnds(box.selStart()))
        box.caretMoved();
}

TCustomEdit::TCustomEdit(TControl* parent, bool multiLine)
    : TControl(parent), events_(adoptEvents(std::make_unique<BoxEvents>(*this, multiLine)))
{
    impl().lineBox = !multiLine;
    if (NativeWindow* p = parentWindow())
        attach(window_, createBox(*p, events_, multiLine), true);
    setTabStop(true);
    setColor(clWindow);
    setMaxLength(0);
}

NativeBox* TCustomEdit::nativeBox() const
{
    return window_ && window_->exists() ? window_ : nullptr;
}

std::string TCustomEdit::text() const
{
    const NativeBox* w = nativeBox();
    if (!w)
        return {};
    std::string text = fromUnits(w->text());
    return holdsBreaksAsLf(events_, *w) ? toCrLf(text) : text;
}

// The text is what the native box holds, not a setting: without a box there is none, and
// no change to report.
void TCustomEdit::setText(const std::string& text)
{
    NativeBox* w = nativeBox();
    if (!w)
        return;
    // Cut to the limit in the layer's characters, and given to the box as it holds them.
    std::string shown = cutToLimit(events_.multiLine ? toCrLf(text) : text, limitOf(events_));
    if (holdsBreaksAsLf(events_, *w))
        shown = toLf(shown);
    ++events_.ownChanges;
    events_.caret.textChanged();
    w->setText(toUnits(shown));
    events_.lastText = w->text();
    --events_.ownChanges;
    if (onChange)
        onChange();
}

int TCustomEdit::selStart() const
{
    const NativeBox* w = nativeBox();
    if (!w)
        return 0;
    return fromUnitPosition(w->text(), w->selection().from, breakWidth(events_, *w));
}

int TCustomEdit::selLength() const
{
    const NativeBox* w = nativeBox();
    if (!w)
        return 0;
    const std::u16string text = w->text();
    const NativeBox::Selection s = w->selection();
    const int width = breakWidth(events_, *w);
    return fromUnitPosition(text, s.to, width) - fromUnitPosition(text, s.from, width);
}

void TCustomEdit::setSelection(int start, int length)
{
    NativeBox* w = nativeBox();
    if (!w)
        return;
    const std::u16string text = w->text();
    const int width = breakWidth(events_, *w);
    start = std::max(start, 0);
    w->setSelection(toUnitPosition(text, start, width),
                    toUnitPosition(text, start + std::max(length, 0), width));
}

void TCustomEdit::setReadOnly(bool on)
{
    events_.readOnly = on;
    if (NativeBox* w = nativeBox())
        w->setReadOnly(on);
}

bool TCustomEdit::readOnly() const
{
    const NativeBox* w = nativeBox();
    return w ? w->readOnly() : events_.readOnly;
}

void TCustomEdit::setMaxLength(int length)
{
    events_.maxLength = std::max(length, 0);
    if (NativeBox* w = nativeBox())
        w->setMaxLength(limitOf(events_));
}

void TCustomEdit::setAlignment(Alignment alignment)
{
    if (NativeBox* w = nativeBox())
        w->setAlignment(alignment);
}

void TCustomEdit::setHideSelection(bool on)
{
    if (NativeBox* w = nativeBox())
        w->setHideSelection(on);
}

} // namespace flowkit
