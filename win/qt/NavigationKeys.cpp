/*
 * Filters one widget's key presses, translates the navigation keys and passes them to the window's
 * events, whose answer decides whether the widget still gets the key.
 */
#include "win/qt/NavigationKeys.h"

#include "win/Native.h"

#include <QKeyEvent>
#include <QWidget>

namespace flowkit {

NavigationKeys::NavigationKeys(QWidget* widget, NativeEvents& events) : events_(events)
{
    // Qt does not own the filter and drops it when this object is destroyed, so the object must be
    // kept as long as the keys are to be handled.
    widget->installEventFilter(this);
}

bool NavigationKeys::eventFilter(QObject*, QEvent* event)
{
    // Asked anew at each key press, so switching the navigation on or off takes effect at once.
    if (event->type() != QEvent::KeyPress || !events_.navigationOn())
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    const bool controlOrAlt = key->modifiers() & (Qt::ControlModifier | Qt::AltModifier);
    bool shift = key->modifiers() & Qt::ShiftModifier;
    NavigationKey which;
    switch (key->key()) {
    case Qt::Key_Tab:
        which = NavigationKey::tab;
        break;
    case Qt::Key_Backtab:
        which = NavigationKey::tab;
        shift = true;
        break;
    case Qt::Key_Up:
        which = NavigationKey::up;
        break;
    case Qt::Key_PageUp:
        which = NavigationKey::pageUp;
        break;
    case Qt::Key_Down:
        which = NavigationKey::down;
        break;
    case Qt::Key_PageDown:
        which = NavigationKey::pageDown;
        break;
    default:
        // Other keys go to the widget untouched; leaving here also means that which is set
        // whenever it is used below.
        return false;
    }
    return events_.navigationKey(which, shift, controlOrAlt);
}

} // namespace flowkit
