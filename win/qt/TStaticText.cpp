/*
 * Shows plain text in a Qt label and, while autoSize_ is on, resizes the label to its text.
 * Changes of caption, font and the setting itself all lead to fitToText, which takes the size from
 * the label's hint and reports the resize.
 */
#include "win/TStaticText.h"

#include "win/FontFaces.h"
#include "win/qt/TControlImpl.h"

#include <QEvent>
#include <QLabel>

namespace flowkit {

namespace {

class LabelWidget : public QLabel
{
public:
    explicit LabelWidget(TStaticText* owner) : owner_(owner)
    {
        // Otherwise QLabel guesses the format, and a caption such as "<b>x</b>" would lose its
        // tags.
        setTextFormat(Qt::PlainText);
        setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }
    void forget() { owner_ = nullptr; }
    std::function<void()> fontChanged;

protected:
    void changeEvent(QEvent* event) override
    {
        // The label takes in the new font first, so that the size hint read by the callback fits
        // it.
        QLabel::changeEvent(event);
        if (owner_ && event->type() == QEvent::FontChange && fontChanged)
            fontChanged();
    }

private:
    TStaticText* owner_;
};

} // namespace

TStaticText::TStaticText(TControl* parent) : TControl(parent)
{
    auto* label = new LabelWidget(this);
    label->fontChanged = [this] { fitToText(); };
    attachWidget(*this, label, false, true);
}

TStaticText::~TStaticText()
{
    // The label may live on after this object, and its callback captures this; without an owner it
    // is no longer called.
    if (auto* label = static_cast<LabelWidget*>(impl().widget))
        label->forget();
}

void TStaticText::setCaption(const std::string& caption)
{
    if (auto* label = static_cast<QLabel*>(impl().widget)) {
        label->setText(toQt(caption));
        textChanged(*this, caption);
        // Comes after setText, because the size hint is that of the text the label holds now.
        fitToText();
    }
}

std::string TStaticText::caption() const
{
    const auto* label = static_cast<const QLabel*>(impl().widget);
    return label ? fromQt(label->text()) : std::string();
}

void TStaticText::setAutoSize(bool on)
{
    autoSize_ = on;
    fitToText();
}

bool TStaticText::autoSize() const
{
    return autoSize_;
}

void TStaticText::setAlignment(Alignment alignment)
{
    auto* label = static_cast<QLabel*>(impl().widget);
    if (!label)
        return;
    // Qt replaces both directions at once, so the top alignment has to be given again.
    label->setAlignment(Qt::Alignment(toQtHorizontalAlignment(alignment)) | Qt::AlignTop);
}

void TStaticText::fitToText()
{
    QWidget* label = impl().widget;
    if (!autoSize_ || !label)
        return;
    label->resize(label->sizeHint());
    reportResize(*this);
}

} // namespace flowkit
