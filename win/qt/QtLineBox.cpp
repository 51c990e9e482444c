// A single-line edit box on Qt: a line edit without a frame of its own, which draws the
// layer's edge over itself, and brackets every event it handles for the layer's watch of
// the caret.
#include "win/qt/Edges.h"
#include "win/qt/QtBox.h"
#include "win/qt/QtStyles.h"
#include "win/qt/QtText.h"

#include <QLineEdit>

namespace flowkit {

namespace {

class QtLineBox;

// Reports to its box once the box is whole (setBox), until forget().
class LineWidget : public QLineEdit
{
public:
    explicit LineWidget(QWidget* parent);
    void setBox(QtLineBox* box) { box_ = box; }
    void forget() { box_ = nullptr; }

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QtLineBox* box_ = nullptr;
};

class QtLineBox final : public QtBox
{
public:
    QtLineBox(QtWindow& parent, NativeEvents& events)
        : QtBox(new LineWidget(parent.widget()), events, &parent)
    {
        line()->setBox(this);
    }
    ~QtLineBox() override
    {
        if (LineWidget* w = line())
            w->forget();
    }

    LineWidget* line() const { return static_cast<LineWidget*>(widget()); }

    void setText(std::u16string_view text) override
    {
        line()->setText(unitsToQt(text));
        line()->setCursorPosition(0);
    }
    std::u16string text() const override { return unitsOf(line()->text()); }

    Selection selection() const override
    {
        const LineWidget* w = line();
        if (!w->hasSelectedText())
            return {w->cursorPosition(), w->cursorPosition()};
        return {w->selectionStart(), w->selectionStart() + int(w->selectedText().size())};
    }
    void setSelection(int from, int to) override
    {
        if (to > from)
            line()->setSelection(from, to - from);
        else
            line()->setCursorPosition(from);
    }

    void setMaxLength(int length) override { line()->setMaxLength(length); }
    void setAlignment(Alignment alignment) override
    {
        line()->setAlignment(toQtAlignment(alignment) | Qt::AlignVCenter);
    }
    void setWordWrap(bool) override {}
    void setScrollBars(ScrollBars) override {}
};

LineWidget::LineWidget(QWidget* parent) : QLineEdit(parent)
{
    setFrame(false);
    connect(this, &QLineEdit::textChanged, this, [this] {
        if (box_)
            box_->events().textChanged(true); // a line edit tells of edits only
    });
}

// Every event, watched for where it leaves the caret.
bool LineWidget::event(QEvent* event)
{
    if (!box_)
        return QLineEdit::event(event);
    box_->events().inputBegins();
    const bool handled = QLineEdit::event(event);
    if (box_)
        box_->events().inputEnds();
    return handled;
}

void LineWidget::paintEvent(QPaintEvent* event)
{
    QLineEdit::paintEvent(event);
    if (box_)
        paintEdge(this, box_->edge());
}

} // namespace

std::unique_ptr<NativeBox> createLineBox(QtWindow& parent, NativeEvents& events)
{
    return std::make_unique<QtLineBox>(parent, events);
}

} // namespace flowkit
