/*
 * Moves the focus between a form's tab stops by keyboard. The controls are kept in a list sorted
 * by tab order, and one KeyFilter, shared by their widgets, turns a navigation key into a step
 * forward or back while it is switched on. focusNext then walks the list as a ring from the
 * control that had the key to the next one able to take the focus.
 */
#include "Navigation.h"

#include "TControlImpl.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QWidget>

#include <algorithm>

namespace flowkit {

// Watches the keys of the tab stops' widgets and turns the navigation keys into moves.
class Navigation::KeyFilter : public QObject
{
public:
    explicit KeyFilter(Navigation* navigation) : navigation_(navigation) {}
    bool on = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!on || event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        // Combinations with Control or Alt stay with the widget.
        if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))
            return false;
        // Up, Down, Page Up and Page Down leave a single-line edit, which has no lines to move
        // between; other widgets keep them for their own use.
        const bool singleLine = qobject_cast<QLineEdit*>(watched) != nullptr;
        int step = 0;
        switch (key->key()) {
        case Qt::Key_Tab:
            step = key->modifiers() & Qt::ShiftModifier ? -1 : 1;
            break;
        case Qt::Key_Backtab:
            step = -1;
            break;
        case Qt::Key_Up:
        case Qt::Key_PageUp:
            step = singleLine ? -1 : 0;
            break;
        case Qt::Key_Down:
        case Qt::Key_PageDown:
            step = singleLine ? 1 : 0;
            break;
        default:
            break;
        }
        if (step == 0)
            return false;
        // controlOf gives null for a widget that is no longer a tab stop, which focusNext treats
        // as a control not in the list.
        navigation_->focusNext(controlOf(watched), step > 0);
        // The key is used up even when no other control could take the focus.
        return true;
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

Navigation::Navigation(QWidget* formWidget)
    : formWidget_(formWidget), keys_(std::make_unique<KeyFilter>(this))
{
}

Navigation::~Navigation() = default;

void Navigation::setOn(bool on)
{
    keys_->on = on;
}

void Navigation::addTabStop(TControl* control)
{
    const auto before = [](const TControl* a, const TControl* b) {
        const TControl::Impl& x = implOf(*a);
        const TControl::Impl& y = implOf(*b);
        // The serial decides between controls of equal tab order, which keeps their sequence
        // fixed.
        return x.tabOrder != y.tabOrder ? x.tabOrder < y.tabOrder : x.serial < y.serial;
    };
    // The list is sorted by insertion alone, so a control whose tab order changes while listed has
    // to be removed and added again to move.
    tabStops_.insert(std::upper_bound(tabStops_.begin(), tabStops_.end(), control, before),
                     control);
    if (QWidget* w = implOf(*control).widget)
        w->installEventFilter(keys_.get());
}

void Navigation::removeTabStop(TControl* control)
{
    tabStops_.erase(std::remove(tabStops_.begin(), tabStops_.end(), control), tabStops_.end());
    if (QWidget* w = implOf(*control).widget)
        w->removeEventFilter(keys_.get());
}

void Navigation::focusNext(TControl* from, bool forward)
{
    const int n = int(tabStops_.size());
    if (n == 0)
        return;
    int i = int(std::find(tabStops_.begin(), tabStops_.end(), from) - tabStops_.begin());
    // An unknown start is placed so that the first step lands on an end of the list: on index 0
    // going forward, on n - 1 going back.
    if (i == n)
        i = forward ? n - 1 : 0;
    // At most n steps are taken, the last one returning to a listed start, so the loop ends even
    // if no control qualifies.
    for (int tried = 0; tried < n; ++tried) {
        // Adding n - 1 steps back without a negative remainder: with n = 3, index 0 goes to (0 +
        // 2) % 3 = 2.
        i = (i + (forward ? 1 : n - 1)) % n;
        QWidget* w = implOf(*tabStops_[i]).widget;
        // Visibility is judged relative to the form, so a control also qualifies while the form
        // itself is not yet shown.
        if (w && w->isVisibleTo(formWidget_) && w->isEnabled()) {
            // The reason tells the widget how the focus came; a line edit, for one, selects its
            // text when it is reached by Tab.
            w->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return;
        }
    }
}

} // namespace flowkit
