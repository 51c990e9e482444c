/*
 * Listens to a widget through an event filter and passes the events of interest on to NativeEvents
 * or the palette follower. Once the window is forgotten, nothing is passed on, palette changes
 * included.
 */
#include "win/qt/WidgetEvents.h"

#include "win/Native.h"
#include "win/qt/PaletteFollower.h"

#include <QEvent>
#include <QWidget>

namespace flowkit {

WidgetEvents::WidgetEvents(QWidget& widget, NativeEvents& events, PaletteFollower& palette)
    : QObject(&widget), widget_(widget), events_(&events), palette_(palette)
{
    widget.installEventFilter(this);
}

bool WidgetEvents::eventFilter(QObject*, QEvent* event)
{
    if (!events_)
        return false;
    NativeEvents& events = *events_;
    switch (event->type()) {
    case QEvent::Enter:
        events.mouseEntered();
        break;
    case QEvent::Leave:
        events.mouseLeft();
        break;
    case QEvent::Resize:
        events.resized();
        break;
    case QEvent::FocusIn:
        events.focusGained();
        break;
    case QEvent::WindowActivate: // every widget of the window hears it; the form answers
        if (widget_.isWindow())
            events.activated();
        break;
    case QEvent::PaletteChange: // also when the desktop's palette has changed
    case QEvent::ApplicationPaletteChange:
        palette_.followDesktopPalette();
        break;
    default:
        break;
    }
    // False lets the event travel on to the widget; the filter only watches, and runs before the
    // widget handles the event itself.
    return false;
}

} // namespace flowkit
