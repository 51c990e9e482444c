// Where Qt's events of a widget reach the layer: the mouse coming and going, a new size,
// the focus, a form's window becoming the active one, and the desktop's palette changing.
// The widget owns it; it forgets its window when that goes first.
#pragma once

#include <QObject>

class QWidget;

namespace flowkit {

class NativeEvents;
class PaletteFollower;

class WidgetEvents : public QObject
{
public:
    WidgetEvents(QWidget& widget, NativeEvents& events, PaletteFollower& palette);
    // The window has gone: its events are no longer told.
    void forget() { events_ = nullptr; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& widget_;
    NativeEvents* events_;
    PaletteFollower& palette_;
};

} // namespace flowkit
