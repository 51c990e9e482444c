// Keyboard navigation among the tab stops of one form: Tab and Shift+Tab move the focus to
// the next and previous tab stop and wrap around; in a single-line edit box Up and Page Up
// move to the previous, Down and Page Down to the next one. Not with Ctrl or Alt held.
// Tab stops are visited in ascending tab order, in creation order among equal ones. Each
// window system hands the keys pressed in the tab stops to keyPressed.
#pragma once

#include "win/TControl.h"

#include <cstdint>
#include <vector>

namespace flowkit {

// The keys that may move the focus.
enum class NavigationKey : std::uint8_t
{
    tab,
    up,
    down,
    pageUp,
    pageDown,
};

class Navigation : public TabStopOwner
{
public:
    Navigation() = default;
    virtual ~Navigation() = default;
    Navigation(const Navigation&) = delete;
    Navigation& operator=(const Navigation&) = delete;

    // Off: the keys keep their usual meaning in the controls.
    void setOn(bool on) { on_ = on; }
    bool on() const { return on_; }

    void addTabStop(TControl* control) override;
    void removeTabStop(TControl* control) override;
    // The tab stops, in the order they are visited.
    const std::vector<TControl*>& tabStops() const { return tabStops_; }

    // A key pressed in the tab stop `from`: moves the focus and returns true when the key
    // is one of navigation's (it then goes no further); false leaves it to the control.
    bool keyPressed(TControl* from, NavigationKey key, bool shift, bool controlOrAlt);

    // Gives the focus to the next (or previous) tab stop after `from` that shows on the
    // form (it and its parents up to the form are visible) and is enabled.
    void focusNext(TControl* from, bool forward);

private:
    std::vector<TControl*> tabStops_;
    bool on_ = false;
};

} // namespace flowkit
