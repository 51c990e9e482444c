// Keyboard navigation among the tab stops of one form: Tab and Shift+Tab move the focus to
// the next and previous tab stop and wrap around; in a single-line edit box Up and Page Up
// move to the previous, Down and Page Down to the next one. Not with Ctrl or Alt held.
// Tab stops are visited in ascending tab order, in creation order among equal ones.
#pragma once

#include "TControl.h"

#include <memory>
#include <vector>

class QWidget;

namespace flowkit {

class Navigation : public TabStopOwner
{
public:
    // `formWidget`: the form's window; a tab stop is visited only while it shows there.
    explicit Navigation(QWidget* formWidget);
    ~Navigation();
    Navigation(const Navigation&) = delete;
    Navigation& operator=(const Navigation&) = delete;

    // Off: the keys keep their usual meaning in the controls.
    void setOn(bool on);

    void addTabStop(TControl* control) override;
    void removeTabStop(TControl* control) override;
    // The tab stops, in the order they are visited.
    const std::vector<TControl*>& tabStops() const { return tabStops_; }

    // Gives the focus to the next (or previous) visible, enabled tab stop after `from`.
    void focusNext(TControl* from, bool forward);

private:
    class KeyFilter;
    QWidget* formWidget_;
    std::unique_ptr<KeyFilter> keys_;
    std::vector<TControl*> tabStops_;
};

} // namespace flowkit
