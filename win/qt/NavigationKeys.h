// Where Qt hands a tab stop's navigation keys to the layer's keyboard navigation: Tab and
// Shift+Tab (which Qt gets as Backtab from a keyboard, and as Tab with Shift from some
// input methods), Up, Down, Page Up and Page Down pass by here before the widget sees
// them, and go no further when the navigation took them.
#pragma once

#include <QObject>

namespace flowkit {

class NativeEvents;

class NavigationKeys : public QObject
{
public:
    // Watches the key presses of `widget` while it lives.
    NavigationKeys(QWidget* widget, NativeEvents& events);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    NativeEvents& events_;
};

} // namespace flowkit
