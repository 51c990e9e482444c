#include "win/qt/QtBox.h"

#include "win/qt/DesktopPalette.h"

#include <QApplication>
#include <QFont>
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

// Both kinds lay out their empty text in the application's font while they are built, before
// they take their parent's: with the parent's font lent as the application's, no font is
// loaded that the window never shows. Qt counts the application's font as the program's own
// from then on, so its own menus and message boxes keep the desktop's font of the start.
std::unique_ptr<NativeBox> createBox(NativeWindow& parent, NativeEvents& events, bool multiLine)
{
    QtWindow& p = *qtWindowOf(&parent);
    const QFont applicationFont = QApplication::font();
    const bool lend = p.widget() && p.widget()->font() != applicationFont;
    if (lend)
        QApplication::setFont(p.widget()->font());
    auto box = multiLine ? createMemoBox(p, events) : createLineBox(p, events);
    if (lend)
        QApplication::setFont(applicationFont);
    return box;
}

} // namespace flowkit
