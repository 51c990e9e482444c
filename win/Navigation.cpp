/*
 * Keeps tab stops in order and moves the focus among them. keyPressed turns a key into a
 * direction, and focusNext walks the list in a circle to the next control that can take the focus.
 * focusGained remembers the last tab stop focused, to which formActivated returns, or else it
 * picks the first usable one. The list holds bare pointers, so a control must be removed before it
 * is destroyed.
 */
#include "win/Navigation.h"

#include <algorithm>

namespace flowkit {

namespace {

// Gives the focus to `control` as the Tab key (forward) or Shift+Tab does.
void giveTabFocus(TControl& control, bool forward)
{
    if (NativeWindow* w = nativeOf(control))
        w->focusByKeyboard(forward);
}

// Visible on the form, even while the form itself is hidden.
bool showsOnForm(const TControl& control)
{
    for (const TControl* c = &control; c->parent() != nullptr; c = c->parent())
        if (!c->visible())
            return false;
    return true;
}

bool canTakeFocus(const TControl& control)
{
    return nativeOf(control) && showsOnForm(control) && control.enabled();
}

} // namespace

void Navigation::addTabStop(TControl* control)
{
    // Equal orders fall back to creation order: among (order, serial) pairs (0,5), (1,2), (1,7), a
    // new (1,4) lands third.
    const auto before = [](const TControl* a, const TControl* b) {
        const TControl::Impl& x = implOf(*a);
        const TControl::Impl& y = implOf(*b);
        return x.tabOrder != y.tabOrder ? x.tabOrder < y.tabOrder : x.serial < y.serial;
    };
    tabStops_.insert(std::upper_bound(tabStops_.begin(), tabStops_.end(), control, before),
                     control);
}

void Navigation::removeTabStop(TControl* control)
{
    tabStops_.erase(std::remove(tabStops_.begin(), tabStops_.end(), control), tabStops_.end());
    if (lastFocused_ == control)
        lastFocused_ = nullptr;
}

bool Navigation::keyPressed(TControl* from, NavigationKey key, bool shift, bool controlOrAlt)
{
    if (!on_ || controlOrAlt)
        return false;
    // Without lineBox the step stays 0 for arrow and page keys, so the control keeps them.
    const bool singleLine = implOf(*from).lineBox;
    int step = 0;
    switch (key) {
    case NavigationKey::tab:
        step = shift ? -1 : 1;
        break;
    case NavigationKey::up:
    case NavigationKey::pageUp:
        step = singleLine ? -1 : 0;
        break;
    case NavigationKey::down:
    case NavigationKey::pageDown:
        step = singleLine ? 1 : 0;
        break;
    }
    if (step == 0)
        return false;
    focusNext(from, step > 0);
    return true;
}

void Navigation::focusNext(TControl* from, bool forward)
{
    const int n = int(tabStops_.size());
    if (n == 0)
        return;
    int i = int(std::find(tabStops_.begin(), tabStops_.end(), from) - tabStops_.begin());
    // A control outside the list starts where the first step lands on an end: with n = 3, forward
    // goes from 2 to 0, backward from 0 to 2.
    if (i == n)
        i = forward ? n - 1 : 0;
    for (int tried = 0; tried < n; ++tried) {
        i = (i + (forward ? 1 : n - 1)) % n;
        TControl* c = tabStops_[std::size_t(i)];
        if (canTakeFocus(*c)) {
            giveTabFocus(*c, forward);
            return;
        }
    }
}

void Navigation::focusGained(TControl* control)
{
    if (std::find(tabStops_.begin(), tabStops_.end(), control) != tabStops_.end())
        lastFocused_ = control;
}

bool Navigation::formActivated()
{
    if (lastFocused_ && canTakeFocus(*lastFocused_)) {
        // Plain setFocus, because giveTabFocus would select an edit box's whole text.
        if (!lastFocused_->focused())
            lastFocused_->setFocus();
        return true;
    }
    const auto first = std::find_if(tabStops_.begin(), tabStops_.end(),
                                    [](const TControl* c) { return canTakeFocus(*c); });
    if (first == tabStops_.end())
        return false;
    giveTabFocus(**first, true);
    return true;
}

} // namespace flowkit
