#include "win/qt/QtBox.h"

#include "win/qt/DesktopPalette.h"

#include <QVariant>
#include <QWidget>

namespace flowkit {

// Both kinds of box (QLineEdit, QPlainTextEdit) have the property "readOnly".
void QtBox::setReadOnly(bool on)
{
    widget()->setProperty("readOnly", on);
}

bool QtBox::readOnly() const
{
    return widget()->property("readOnly").toBool();
}

void QtBox::setHideSelection(bool on)
{
    applyInactiveSelection(widget(), on);
}

std::unique_ptr<NativeBox> createBox(NativeWindow& parent, NativeEvents& events, bool multiLine)
{
    QtWindow& p = *qtWindowOf(&parent);
    return multiLine ? createMemoBox(p, events) : createLineBox(p, events);
}

} // namespace flowkit
