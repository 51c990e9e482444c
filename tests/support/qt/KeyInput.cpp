/*
 * Makes each key a QKeyEvent press and release and delivers both with sendEvent, which returns
 * only after the widget has handled them. Named keys, letters and typed text differ only in the
 * code and text they hand to send, which does nothing when the control has no widget.
 */
#include "tests/support/KeyInput.h"

#include "tests/support/qt/Widget.h"
#include "win/qt/QtText.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QWidget>

#include <string>

namespace flowkit {

namespace {

void send(TControl& control, int code, unsigned modifiers, const QString& text = {})
{
    QWidget* widget = widgetOf(control);
    if (widget == nullptr)
        return;
    Qt::KeyboardModifiers qtModifiers;
    if ((modifiers & keyShift) != 0)
        qtModifiers |= Qt::ShiftModifier;
    if ((modifiers & keyControl) != 0)
        qtModifiers |= Qt::ControlModifier;
    QKeyEvent press(QEvent::KeyPress, code, qtModifiers, text);
    QApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, code, qtModifiers, text);
    QApplication::sendEvent(widget, &release);
}

} // namespace

void pressKey(TControl& control, Key key, unsigned modifiers)
{
    // Indexed by the value of Key, so the order must stay that of the enumeration: Key::left is 3
    // and picks Qt::Key_Left.
    static constexpr int codes[] = {
        Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Insert, Qt::Key_Left,     Qt::Key_Right,
        Qt::Key_Home,      Qt::Key_End,    Qt::Key_Enter,  Qt::Key_Return,   Qt::Key_Tab,
        Qt::Key_Up,        Qt::Key_Down,   Qt::Key_PageUp, Qt::Key_PageDown,
    };
    int code = codes[static_cast<std::size_t>(key)];
    if (key == Key::tab && (modifiers & keyShift) != 0)
        code = Qt::Key_Backtab; // what Qt makes of Shift+Tab from a real keyboard
    send(control, code, modifiers);
}

void pressLetter(TControl& control, char letter, unsigned modifiers)
{
    // The letter codes are consecutive: 'C' gives Qt::Key_A + 2, Qt::Key_C.
    if (letter >= 'A' && letter <= 'Z')
        send(control, Qt::Key_A + (letter - 'A'), modifiers);
}

void typeText(TControl& control, std::string_view text)
{
    for (char c : text) {
        const QString typed = toQt(std::string(1, c));
        // Qt's letter codes are those of the capitals: "a" goes out with code 0x41 and the text
        // "a", without Shift even for a capital.
        const QChar upper = typed.isEmpty() ? QChar() : typed.at(0).toUpper();
        send(control, upper.unicode(), 0, typed);
    }
}

void setClipboardText(std::string_view text)
{
    if (text.empty())
        QApplication::clipboard()->clear();
    else
        QApplication::clipboard()->setText(toQt(std::string(text)));
}

} // namespace flowkit
