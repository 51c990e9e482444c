#include "win/win32/NavigationKeys.h"

namespace flowkit {

namespace {

// The step of a navigation key, when it is one.
bool navigationKey(WPARAM key, NavigationKey& which)
{
    switch (key) {
    case VK_TAB:
        which = NavigationKey::tab;
        return true;
    case VK_UP:
        which = NavigationKey::up;
        return true;
    case VK_DOWN:
        which = NavigationKey::down;
        return true;
    case VK_PRIOR:
        which = NavigationKey::pageUp;
        return true;
    case VK_NEXT:
        which = NavigationKey::pageDown;
        return true;
    default:
        return false;
    }
}

bool held(int key)
{
    return GetKeyState(key) < 0;
}

} // namespace

bool takenByNavigation(NativeEvents& events, UINT message, WPARAM key)
{
    NavigationKey which;
    if (message == WM_KEYDOWN && navigationKey(key, which))
        return events.navigationKey(which, held(VK_SHIFT), held(VK_CONTROL) || held(VK_MENU));
    // The Tab key's character: the key itself moved the focus.
    if (message == WM_CHAR && key == '\t')
        return events.navigationOn() && !held(VK_CONTROL);
    return false;
}

} // namespace flowkit
