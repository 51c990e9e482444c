#include "win/TMemo.h"

#include "core/LineBreaks.h"
#include "win/FontFaces.h"
#include "win/qt/TControlImpl.h"

#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextOption>
#include <QWheelEvent>

#include <algorithm>

namespace flowkit {

namespace {

// Our text to the box's and back: lines separated by "\r\n" in ours, by "\n" in the box's.
QString toBoxText(const std::string& text)
{
    return toQt(toLf(text));
}

std::string fromBoxText(const QString& text)
{
    return toCrLf(fromQt(text));
}

// The length of the box's text as ours counts it: a line break is the two characters "\r\n".
qsizetype ourLength(const QString& text)
{
    return text.size() + text.count(QLatin1Char('\n'));
}

// The longest start of the box's text that is at most `limit` characters long as ours
// counts them; a line break is never cut in half.
QString cutToLimit(const QString& text, int limit)
{
    qsizetype length = 0;
    qsizetype end = 0;
    while (end < text.size()) {
        length += text.at(end) == QLatin1Char('\n') ? 2 : 1;
        if (length > limit)
            break;
        ++end;
    }
    return text.left(end);
}

} // namespace

class TMemo::Widget : public QPlainTextEdit
{
public:
    explicit Widget(TMemo* owner) : owner_(owner)
    {
        setTabChangesFocus(false);
        connect(this, &QPlainTextEdit::textChanged, this, [this] {
            if (owner_)
                flowkit::textChanged(*owner_, fromQt(toPlainText()));
            userChanged();
        });
        connect(verticalScrollBar(), &QScrollBar::rangeChanged, this,
                [this](int, int maximum) { keepLastLineInReach(maximum); });
    }

    void forget() { owner_ = nullptr; }

    QString boxText() const { return toPlainText(); }

    // Sets the text without reporting it; the caller reports.
    void setTextQuietly(const QString& text)
    {
        // Emptying a box that is empty and has no edit to undo or redo would leave it as it
        // is: skip rebuilding its document (and repainting the box).
        const QTextDocument* doc = document();
        if (text.isEmpty() && doc->isEmpty() && !doc->isUndoAvailable() && !doc->isRedoAvailable())
            return;
        ++ownChanges_;
        if (text.isEmpty() && document()->isEmpty())
            document()->clearUndoRedoStacks(); // all a rebuild would change
        else
            setPlainText(maxLength_ > 0 ? cutToLimit(text, maxLength_) : text);
        moveCursor(QTextCursor::Start);
        lastText_ = toPlainText();
        --ownChanges_;
    }

    void setMaxLength(int length) { maxLength_ = std::max(length, 0); }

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

    // A change the user made (Qt reports some non-changes too: only real ones go on).
    void userChanged()
    {
        if (ownChanges_ > 0)
            return;
        if (maxLength_ > 0 && ourLength(toPlainText()) > maxLength_) {
            ++ownChanges_;
            QTextCursor cursor = textCursor();
            while (ourLength(toPlainText()) > maxLength_ && cursor.position() > 0)
                cursor.deletePreviousChar();
            --ownChanges_;
        }
        QString now = toPlainText();
        if (now == lastText_)
            return;
        lastText_ = std::move(now);
        if (owner_ && owner_->onChange)
            owner_->onChange();
    }

    TMemo* owner_;
    QString lastText_;
    int ownChanges_ = 0;
    int maxLength_ = 0;
    int wheelTurn_ = 0; // the part of a notch turned so far
};

TMemo::TMemo(TControl* parent) : TCustomEdit(parent)
{
    attachBox(*this, new Widget(this), true);
    setWordWrap(true);
}

TMemo::~TMemo()
{
    if (Widget* w = widget())
        w->forget();
}

TMemo::Widget* TMemo::widget() const
{
    return static_cast<Widget*>(impl().widget);
}

std::string TMemo::text() const
{
    return widget() ? fromBoxText(widget()->boxText()) : std::string();
}

void TMemo::setTextQuietly(const std::string& text)
{
    widget()->setTextQuietly(toBoxText(text));
}

int TMemo::selStart() const
{
    const Widget* w = widget();
    if (!w)
        return 0;
    return fromQtPosition(w->boxText(), w->textCursor().selectionStart(), 2);
}

int TMemo::selLength() const
{
    const Widget* w = widget();
    if (!w)
        return 0;
    const QString text = w->boxText();
    const QTextCursor cursor = w->textCursor();
    return fromQtPosition(text, cursor.selectionEnd(), 2) -
           fromQtPosition(text, cursor.selectionStart(), 2);
}

void TMemo::setSelection(int start, int length)
{
    Widget* w = widget();
    if (!w)
        return;
    const QString text = w->boxText();
    QTextCursor cursor = w->textCursor();
    cursor.setPosition(toQtPosition(text, std::max(start, 0), 2));
    cursor.setPosition(toQtPosition(text, std::max(start, 0) + std::max(length, 0), 2),
                       QTextCursor::KeepAnchor);
    w->setTextCursor(cursor);
}

void TMemo::setMaxLength(int length)
{
    if (widget())
        widget()->setMaxLength(length);
}

void TMemo::setAlignment(Alignment alignment)
{
    Widget* w = widget();
    if (!w)
        return;
    QTextOption option = w->document()->defaultTextOption();
    option.setAlignment(Qt::Alignment(toQtHorizontalAlignment(alignment)));
    w->document()->setDefaultTextOption(option);
}

void TMemo::setWordWrap(bool on)
{
    if (widget())
        widget()->setLineWrapMode(on ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
}

void TMemo::setScrollBars(ScrollBars bars)
{
    Widget* w = widget();
    if (!w)
        return;
    const bool horizontal = bars == ScrollBars::horizontal || bars == ScrollBars::both;
    const bool vertical = bars == ScrollBars::vertical || bars == ScrollBars::both;
    w->setHorizontalScrollBarPolicy(horizontal ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    w->setVerticalScrollBarPolicy(vertical ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
}

} // namespace flowkit
