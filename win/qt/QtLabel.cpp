// A static text on Qt: a label of plain text, top-aligned, that reports a new font.
#include "win/qt/QtStyles.h"
#include "win/qt/QtText.h"
#include "win/qt/QtWindow.h"

#include <QEvent>
#include <QLabel>

namespace flowkit {

namespace {

// Reports a new font to its window's events.
class LabelWidget : public QLabel, public WindowWidget
{
public:
    explicit LabelWidget(QWidget* parent) : QLabel(parent)
    {
        // Qt's default guesses the format, so a text such as "<b>x</b>" would be drawn as markup
        // instead of as its characters.
        setTextFormat(Qt::PlainText);
        setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }

protected:
    void changeEvent(QEvent* event) override
    {
        QLabel::changeEvent(event);
        // qtWindow() is null until QtWindow's constructor has set it, and again once its
        // destructor deletes the widget; a font change then goes unreported.
        if (qtWindow() && event->type() == QEvent::FontChange)
            qtWindow()->events().fontChanged();
    }
};

class QtLabel final : public QtWindow, public NativeLabel
{
public:
    // The widget is made first so that the other constructor can pass it to QtWindow twice, as
    // QWidget and as WindowWidget.
    QtLabel(QtWindow& parent, NativeEvents& events)
        : QtLabel(new LabelWidget(parent.widget()), parent, events)
    {
    }
    QtLabel(LabelWidget* widget, QtWindow& parent, NativeEvents& events)
        : QtWindow(widget, events, &parent, widget)
    {
    }

    LabelWidget* label() const { return static_cast<LabelWidget*>(widget()); }

    void setText(std::u16string_view text) override
    {
        label()->setText(unitsToQt(text));
        // QLabel has no signal for a new text; false, because the text may equal the one already
        // shown.
        events().textChanged(false);
    }
    std::u16string text() const override { return unitsOf(label()->text()); }
    void setAlignment(Alignment alignment) override
    {
        // Qt replaces both directions at once, so the top flag is given again.
        label()->setAlignment(toQtAlignment(alignment) | Qt::AlignTop);
    }
    Extent fittedSize() const override
    {
        const QSize hint = label()->sizeHint();
        return {hint.width(), hint.height()};
    }
};

} // namespace

std::unique_ptr<NativeLabel> createLabel(NativeWindow& parent, NativeEvents& events)
{
    return std::make_unique<QtLabel>(*qtWindowOf(&parent), events);
}

} // namespace flowkit
