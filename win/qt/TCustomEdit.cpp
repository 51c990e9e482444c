/*
 * Covers what single-line and multi-line edit boxes have in common, working through the shared
 * widget pointer and leaving the text itself to each kind of box.
 */
#include "win/TCustomEdit.h"

#include "win/qt/TControlImpl.h"

#include <QPalette>
#include <QVariant>
#include <QWidget>

namespace flowkit {

void attachBox(TCustomEdit& box, QWidget* widget, bool frameBased)
{
    attachWidget(box, widget, true, frameBased);
    // Has to follow attachWidget, which switches focus off.
    box.setTabStop(true);
    box.setColor(clWindow);
}

void TCustomEdit::setText(const std::string& text)
{
    if (!impl().widget)
        return;
    // The quiet call suppresses the box's own report, so onChange comes exactly once, even when
    // the text is unchanged.
    setTextQuietly(text);
    if (onChange)
        onChange();
}

// Both kinds of box (QLineEdit, QPlainTextEdit) have the property "readOnly".
void TCustomEdit::setReadOnly(bool on)
{
    if (QWidget* w = impl().widget)
        w->setProperty("readOnly", on);
}

bool TCustomEdit::readOnly() const
{
    const QWidget* w = impl().widget;
    return w && w->property("readOnly").toBool();
}

void TCustomEdit::setHideSelection(bool on)
{
    QWidget* w = impl().widget;
    if (!w)
        return;
    QPalette p = w->palette();
    const QPalette app;
    // Off copies the active colours, so the selection looks the same in an inactive window.
    for (auto role : {QPalette::Highlight, QPalette::HighlightedText})
        p.setColor(QPalette::Inactive, role,
                   on ? app.color(QPalette::Inactive, role) : p.color(QPalette::Active, role));
    w->setPalette(p);
}

} // namespace flowkit
