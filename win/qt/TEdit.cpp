/*
 * Runs a single-line edit box on a QLineEdit that reports text changes and caret moves to its
 * owner. Typing reaches onChange through Qt's textChanged signal, while text set from code is
 * reported by the caller. Positions are converted between the control's counting and Qt's on the
 * way in and out.
 */
#include "win/TEdit.h"

#include "win/CaretWatch.h"
#include "win/FontFaces.h"
#include "win/qt/TControlImpl.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>

#include <algorithm>

namespace flowkit {

class TEdit::Widget : public QLineEdit
{
public:
    explicit Widget(TEdit* owner) : owner_(owner)
    {
        setFrame(false);
        connect(this, &QLineEdit::textChanged, this, [this](const QString& text) {
            caret_.textChanged();
            if (owner_)
                flowkit::textChanged(*owner_, fromQt(text));
            if (owner_ && ownChanges_ == 0 && owner_->onChange)
                owner_->onChange();
        });
    }

    void forget() { owner_ = nullptr; }
    const CaretWatch& caret() const { return caret_; }

    // Sets the text without reporting it; the caller reports.
    void setTextQuietly(const QString& text)
    {
        // While this is above zero, the textChanged handler still updates the caret watch and the
        // control's state but leaves onChange alone.
        ++ownChanges_;
        setText(text);
        // setText leaves the caret at the end; this moves it to the start.
        setCursorPosition(0);
        --ownChanges_;
    }

protected:
    // Every event, watched for where it leaves the caret.
    bool event(QEvent* event) override
    {
        if (!owner_)
            return QLineEdit::event(event);
        // The selection start is compared before and after the event, so one event gives at most
        // one onCaretMove.
        caret_.eventBegins(owner_->selStart());
        const bool handled = QLineEdit::event(event);
        if (owner_ && caret_.eventEnds(owner_->selStart()) && owner_->onCaretMove)
            owner_->onCaretMove();
        return handled;
    }

    void paintEvent(QPaintEvent* event) override
    {
        QLineEdit::paintEvent(event);
        if (owner_)
            paintEdge(this, implOf(*owner_).look, true);
    }

private:
    TEdit* owner_;
    int ownChanges_ = 0;
    CaretWatch caret_;
};

TEdit::TEdit(TControl* parent) : TCustomEdit(parent)
{
    attachBox(*this, new Widget(this), false);
}

TEdit::~TEdit()
{
    // The widget outlives this destructor and is deleted by TControl's, so it must stop calling a
    // half-destroyed owner.
    if (Widget* w = widget())
        w->forget();
}

TEdit::Widget* TEdit::widget() const
{
    return static_cast<Widget*>(impl().widget);
}

std::string TEdit::text() const
{
    return widget() ? fromQt(widget()->text()) : std::string();
}

void TEdit::setTextQuietly(const std::string& text)
{
    // Needs a widget; setText checks for one before it calls this.
    widget()->setTextQuietly(toQt(text));
}

int TEdit::selStart() const
{
    const Widget* w = widget();
    if (!w)
        return 0;
    // The caret can be at either end of a selection: with 2 to 5 selected by moving right it is at
    // 5, but the result is based on 2.
    const int start = w->hasSelectedText() ? w->selectionStart() : w->cursorPosition();
    return fromQtPosition(w->text(), start, 1);
}

int TEdit::caretBeforeChange() const
{
    const Widget* w = widget();
    return w ? w->caret().caretBefore() : 0;
}

int TEdit::selLength() const
{
    const Widget* w = widget();
    if (!w || !w->hasSelectedText())
        return 0;
    // Both ends are converted and then subtracted, because the length in Qt's units need not equal
    // the control's.
    const int start = w->selectionStart();
    return fromQtPosition(w->text(), start + int(w->selectedText().size()), 1) -
           fromQtPosition(w->text(), start, 1);
}

void TEdit::setSelection(int start, int length)
{
    Widget* w = widget();
    if (!w)
        return;
    const QString text = w->text();
    // Negative values count as 0, so a start of -3 with length 2 covers 0 to 2. An empty range
    // only places the caret.
    const int from = toQtPosition(text, std::max(start, 0), 1);
    const int to = toQtPosition(text, std::max(start, 0) + std::max(length, 0), 1);
    if (to > from)
        w->setSelection(from, to - from);
    else
        w->setCursorPosition(from);
}

void TEdit::setMaxLength(int length)
{
    // Zero or less means no limit of its own: 32767 is QLineEdit's default.
    if (widget())
        widget()->setMaxLength(length > 0 ? length : 32767);
}

void TEdit::setAlignment(Alignment alignment)
{
    if (!widget())
        return;
    widget()->setAlignment(Qt::Alignment(toQtHorizontalAlignment(alignment)) | Qt::AlignVCenter);
}

} // namespace flowkit
