#include "TMemo.h"

#include "TControlImpl.h"

#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextOption>

#include <algorithm>

namespace flowkit {

namespace {

// Our text to the box's: every "\r\n", lone "\r" and lone "\n" is one line break.
QString toBoxText(const std::string& text)
{
    std::string lines;
    lines.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r') {
            lines += '\n';
            if (i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
        } else {
            lines += text[i];
        }
    }
    return toQt(lines);
}

std::string fromBoxText(const QString& text)
{
    const std::string lines = fromQt(text);
    std::string out;
    out.reserve(lines.size() + lines.size() / 16);
    for (char c : lines) {
        if (c == '\n')
            out += '\r';
        out += c;
    }
    return out;
}

} // namespace

class TMemo::Widget : public QPlainTextEdit
{
public:
    explicit Widget(TMemo* owner) : owner_(owner)
    {
        setTabChangesFocus(false);
        connect(this, &QPlainTextEdit::textChanged, this, [this] { userChanged(); });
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
        setPlainText(maxLength_ > 0 ? text.left(maxLength_) : text);
        moveCursor(QTextCursor::Start);
        lastText_ = toPlainText();
        --ownChanges_;
    }

    void setMaxLength(int length) { maxLength_ = std::max(length, 0); }

private:
    // A change the user made (Qt reports some non-changes too: only real ones go on).
    void userChanged()
    {
        if (ownChanges_ > 0)
            return;
        if (maxLength_ > 0 && document()->characterCount() - 1 > maxLength_) {
            ++ownChanges_;
            QTextCursor cursor = textCursor();
            while (document()->characterCount() - 1 > maxLength_ && cursor.position() > 0)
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
};

TMemo::TMemo(TControl* parent) : TCustomEdit(parent)
{
    attachWidget(*this, new Widget(this), true, true);
    setTabStop(true);
    setColor(clWindow);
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

void TMemo::setText(const std::string& text)
{
    if (!widget())
        return;
    widget()->setTextQuietly(toBoxText(text));
    if (onChange)
        onChange();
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

void TMemo::setReadOnly(bool on)
{
    if (widget())
        widget()->setReadOnly(on);
}

bool TMemo::readOnly() const
{
    return widget() && widget()->isReadOnly();
}

void TMemo::setMaxLength(int length)
{
    if (widget())
        widget()->setMaxLength(length);
}

void TMemo::setAlignment(int alignment)
{
    Widget* w = widget();
    if (!w)
        return;
    QTextOption option = w->document()->defaultTextOption();
    option.setAlignment(alignment == alignRight    ? Qt::AlignRight
                        : alignment == alignCenter ? Qt::AlignHCenter
                                                   : Qt::AlignLeft);
    w->document()->setDefaultTextOption(option);
}

void TMemo::setHideSelection(bool on)
{
    Widget* w = widget();
    if (!w)
        return;
    QPalette p = w->palette();
    const QPalette app;
    for (auto role : {QPalette::Highlight, QPalette::HighlightedText})
        p.setColor(QPalette::Inactive, role,
                   on ? app.color(QPalette::Inactive, role) : p.color(QPalette::Active, role));
    w->setPalette(p);
}

void TMemo::setWordWrap(bool on)
{
    if (widget())
        widget()->setLineWrapMode(on ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
}

void TMemo::setScrollBars(int bars)
{
    Widget* w = widget();
    if (!w)
        return;
    const bool horizontal = bars == scrollHorizontal || bars == scrollBoth;
    const bool vertical = bars == scrollVertical || bars == scrollBoth;
    w->setHorizontalScrollBarPolicy(horizontal ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    w->setVerticalScrollBarPolicy(vertical ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
}

} // namespace flowkit
