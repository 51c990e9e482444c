// A multi-line edit box on Qt: a plain text edit. Qt holds a line break as "\n"; the
// length limit counts it as the two characters the layer's text has. It scrolls as a
// native multi-line box does: one line a notch of the wheel, no further than its last line,
// and not down while the user types when it has no vertical scroll bar.
#include "win/qt/QtBox.h"
#include "win/qt/QtStyles.h"
#include "win/qt/QtText.h"

#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextOption>
#include <QWheelEvent>

#include <algorithm>

namespace flowkit {

namespace {

// The length of the box's text as the layer counts it: a line break is "\r\n".
qsizetype ourLength(const QString& text)
{
    return text.size() + text.count(QLatin1Char('\n'));
}

// Keeps its text to the length limit and reports its changes to its window's events.
class MemoWidget : public QPlainTextEdit, public WindowWidget
{
public:
    explicit MemoWidget(QWidget* parent);

    // A change of the text: the user's is first cut back to the limit, at the caret.
    void reportChange()
    {
        if (cutting_)
            return;
        if (!settingText && maxLength > 0 && ourLength(toPlainText()) > maxLength) {
            cutting_ = true;
            QTextCursor cursor = textCursor();
            while (ourLength(toPlainText()) > maxLength && cursor.position() > 0)
                cursor.deletePreviousChar();
            cutting_ = false;
        }
        if (QtWindow* box = qtWindow())
            box->events().textChanged(false); // Qt tells of some non-changes too
    }

    int maxLength = 0;
    bool settingText = false; // the program's text, cut to the limit already

protected:
    // Without a vertical scroll bar the view stays where it is while the user types; the
    // caret keys still bring the caret into view.
    void keyPressEvent(QKeyEvent* event) override
    {
        const int revision = document()->revision();
        const int top = verticalScrollBar()->value();
        QPlainTextEdit::keyPressEvent(event);
        if (document()->revision() != revision &&
            verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOff)
            verticalScrollBar()->setValue(top);
    }

    // One line a notch of the wheel, both ways, as a native multi-line box scrolls (Qt's own
    // step is bounded by the page, which is nothing in a box lower than one line). A wheel
    // that turns in finer steps adds them up to whole notches.
    void wheelEvent(QWheelEvent* event) override
    {
        constexpr int notch = 120; // a notch in eighths of a degree
        wheelTurn_ += event->angleDelta().y();
        const int lines = wheelTurn_ / notch;
        wheelTurn_ -= lines * notch;
        if (lines != 0)
            verticalScrollBar()->setValue(verticalScrollBar()->value() - lines);
        event->accept();
    }

private:
    // The scroll range counts lines; Qt lets a box lower than one full line scroll one line
    // beyond the last, where it shows nothing, and keeps it there. The view may start at
    // the last line at most.
    void keepLastLineInReach(int maximum)
    {
        const int last = std::max(document()->lineCount() - 1, 0);
        if (maximum > last)
            verticalScrollBar()->setMaximum(last);
    }

    int wheelTurn_ = 0; // the part of a notch turned so far
    bool cutting_ = false;
};

class QtMemoBox final : public QtBox
{
public:
    QtMemoBox(QtWindow& parent, NativeEvents& events)
        : QtMemoBox(new MemoWidget(parent.widget()), parent, events)
    {
    }
    QtMemoBox(MemoWidget* widget, QtWindow& parent, NativeEvents& events)
        : QtBox(widget, events, &parent, widget)
    {
        thinBorderInWindowText_ = true;
    }

    MemoWidget* memo() const { return static_cast<MemoWidget*>(widget()); }

    void setText(std::u16string_view units) override
    {
        MemoWidget* w = memo();
        const QString text = unitsToQt(units);
        // Emptying a box that is empty and has no edit to undo or redo would leave it as it
        // is: skip rebuilding its document (and repainting the box).
        const QTextDocument* doc = w->document();
        if (text.isEmpty() && doc->isEmpty() && !doc->isUndoAvailable() && !doc->isRedoAvailable())
            return;
        w->settingText = true;
        if (text.isEmpty() && doc->isEmpty())
            w->document()->clearUndoRedoStacks(); // all a rebuild would change
        else
            w->setPlainText(text);
        w->moveCursor(QTextCursor::Start);
        w->settingText = false;
    }
    std::u16string text() const override { return unitsOf(memo()->toPlainText()); }

    Selection selection() const override
    {
        const QTextCursor cursor = memo()->textCursor();
        return {cursor.selectionStart(), cursor.selectionEnd()};
    }
    void setSelection(int from, int to) override
    {
        QTextCursor cursor = memo()->textCursor();
        cursor.setPosition(from);
        cursor.setPosition(to, QTextCursor::KeepAnchor);
        memo()->setTextCursor(cursor);
    }

    void setMaxLength(int length) override { memo()->maxLength = length; }
    void setAlignment(Alignment alignment) override
    {
        QTextOption option = memo()->document()->defaultTextOption();
        option.setAlignment(toQtAlignment(alignment));
        memo()->document()->setDefaultTextOption(option);
    }
    void setWordWrap(bool on) override
    {
        memo()->setLineWrapMode(on ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
    }
    void setScrollBars(ScrollBars bars) override
    {
        const bool horizontal = bars == ScrollBars::horizontal || bars == ScrollBars::both;
        const bool vertical = bars == ScrollBars::vertical || bars == ScrollBars::both;
        memo()->setHorizontalScrollBarPolicy(horizontal ? Qt::ScrollBarAlwaysOn
                                                        : Qt::ScrollBarAlwaysOff);
        memo()->setVerticalScrollBarPolicy(vertical ? Qt::ScrollBarAlwaysOn
                                                    : Qt::ScrollBarAlwaysOff);
    }
};

MemoWidget::MemoWidget(QWidget* parent) : QPlainTextEdit(parent)
{
    setTabChangesFocus(false);
    connect(this, &QPlainTextEdit::textChanged, this, [this] { reportChange(); });
    connect(verticalScrollBar(), &QScrollBar::rangeChanged, this,
            [this](int, int maximum) { keepLastLineInReach(maximum); });
}

} // namespace

std::unique_ptr<NativeBox> createMemoBox(QtWindow& parent, NativeEvents& events)
{
    return std::make_unique<QtMemoBox>(parent, events);
}

} // namespace flowkit
