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

// Reports its edits and brackets its events for its window's events, and draws its edge.
class LineWidget : public QLineEdit, public WindowWidget
{
public:
    explicit LineWidget(QWidget* parent);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

class QtLineBox final : public QtBox
{
public:
    QtLineBox(QtWindow& parent, NativeEvents& events)
        : QtLineBox(new LineWidget(parent.widget()), parent, events)
    {
    }
    QtLineBox(LineWidget* widget, QtWindow& parent, NativeEvents& events)
        : QtBox(widget, events, &parent, widget)
    {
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
        if (QtWindow* box = qtWindow())
            box->events().textChanged(true); // a line edit tells of edits only
    });
}

// Every event, watched for where it leaves the caret.
bool LineWidget::event(QEvent* event)
{
    if (!qtWindow())
        return QLineEdit::event(event);
    qtWindow()->events().inputBegins();
    const bool handled = QLineEdit::event(event);
    if (QtWindow* box = qtWindow())
        box->events().inputEnds();
    return handled;
}

void LineWidget::paintEvent(QPaintEvent* event)
{
    QLineEdit::paintEvent(event);
    if (QtWindow* box = qtWindow())
        paintEdge(this, box->edge());
}

} // namespace

std::unique_ptr<NativeBox> createLineBox(QtWindow& parent, NativeEvents& events)
{
    return std::make_unique<QtLineBox>(parent, events);
}

} // namespace flowkit
