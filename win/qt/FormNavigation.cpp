/*
 * Routes key presses from the widgets of a form's tab stops to the form's navigation. One
 * KeyFilter serves them all: addTabStop installs it on the control's widget and removeTabStop
 * takes it off again. On a key press the filter translates Qt's key into a NavigationKey, finds
 * the control behind the widget and calls keyPressed, whose answer decides whether the widget
 * still gets the key.
 */
#include "win/qt/FormNavigation.h"

#include "win/qt/TControlImpl.h"

#include <QKeyEvent>
#include <QWidget>

namespace flowkit {

// Watches the keys of the tab stops' widgets and hands the navigation keys on.
class FormNavigation::KeyFilter : public QObject
{
public:
    explicit KeyFilter(Navigation* navigation) : navigation_(navigation) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!navigation_->on() || event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        // Control and Alt do not end the handling here; they are passed on for keyPressed to
        // judge.
        const bool controlOrAlt = key->modifiers() & (Qt::ControlModifier | Qt::AltModifier);
        bool shift = key->modifiers() & Qt::ShiftModifier;
        NavigationKey which;
        switch (key->key()) {
        case Qt::Key_Tab:
            which = NavigationKey::tab;
            break;
        case Qt::Key_Backtab:
            which = NavigationKey::tab;
            // Backtab already means Tab with Shift, so the flag is set whatever the modifiers say.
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
            return false;
        }
        // True ends the event here, so the widget does not see the key.
        return navigation_->keyPressed(controlOf(watched), which, shift, controlOrAlt);
    }

private:
    TControl* controlOf(QObject* widget) const
    {
        for (TControl* c : navigation_->tabStops())
            if (implOf(*c).widget == widget)
                return c;
        return nullptr;
    }

    Navigation* navigation_;
};

FormNavigation::FormNavigation() : keys_(std::make_unique<KeyFilter>(this)) {}

// The unique_ptr can delete KeyFilter only where that class is complete, which it is here and not
// in the header.
FormNavigation::~FormNavigation() = default;

void FormNavigation::addTabStop(TControl* control)
{
    Navigation::addTabStop(control);
    // A control that has no widget yet is still passed to the base class, but its keys are not
    // watched.
    if (QWidget* w = implOf(*control).widget)
        w->installEventFilter(keys_.get());
}

void FormNavigation::removeTabStop(TControl* control)
{
    Navigation::removeTabStop(control);
    if (QWidget* w = implOf(*control).widget)
        w->removeEventFilter(keys_.get());
}

} // namespace flowkit
