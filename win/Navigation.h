// The focus among the tab stops of one form.
//
// Keyboard navigation: Tab and Shift+Tab move the focus to the next and previous tab stop
// and wrap around; in a single-line edit box Up and Page Up move to the previous, Down and
// Page Down to the next one. Not with Ctrl or Alt held. Tab stops are visited in ascending
// tab order, in creation order among equal ones. Each window system reports the keys
// pressed in the tab stops (NativeEvents::navigationKey), which come to keyPressed.
//
// The focus as a Windows dialog keeps it, whether keyboard navigation is on or not: the
// form remembers the tab stop that had the focus last (focusGained), and each time its
// window becomes the active one (formActivated: it was shown, the user switched back to
// it, or a message box it owned closed) that tab stop gets the focus back, with its caret
// and selection as they were; before any had it, the first tab stop gets it as Tab gives
// it. So the keys a user types land in the box they were typing into, and in the first
// box from the start.
#pragma once

#include "win/TControlImpl.h"

#include <vector>

namespace flowkit {

class Navigation final : public TabStops
{
public:
    Navigation() = default;
    ~Navigation() = default;
    Navigation(const Navigation&) = delete;
    Navigation& operator=(const Navigation&) = delete;

    // Off: the keys keep their usual meaning in the controls.
    void setOn(bool on) { on_ = on; }
    bool on() const override { return on_; }

    void addTabStop(TControl* control) override;
    void removeTabStop(TControl* control) override;
    // The tab stops, in the order they are visited.
    const std::vector<TControl*>& tabStops() const { return tabStops_; }

    // A key pressed in the tab stop `from`: moves the focus and returns true when the key
    // is one of navigation's (it then goes no further); false leaves it to the control.
    bool keyPressed(TControl* from, NavigationKey key, bool shift, bool controlOrAlt) override;

    // Gives the focus to the next (or previous) tab stop after `from` that shows on the
    // form (it and its parents up to the form are visible) and is enabled.
    void focusNext(TControl* from, bool forward);

    // The tab stop `control` has got the focus; any other control is not remembered.
    void focusGained(TControl* control) override;
    // The form's window has become the active one: gives the focus to the tab stop that
    // had it last, or to the first one. False when no tab stop can take it (none shows on
    // the form or is enabled); the window system then keeps the focus as it is.
    bool formActivated();

private:
    std::vector<TControl*> tabStops_;
    TControl* lastFocused_ = nullptr;
    bool on_ = false;
};

} // namespace flowkit
