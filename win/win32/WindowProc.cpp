// The subclass procedure every window of the layer runs through, the system's EDIT and
// STATIC controls as well as our own classes: a kind's own messages go to it first
// (Win32Window::handle), and what all windows have in common is routed here to the events
// of the layer.
#include "win/win32/Accessible.h"
#include "win/win32/NavigationKeys.h"
#include "win/win32/Win32Window.h"

#include <commctrl.h>

namespace flowkit {

namespace {

// A message that brings the user's input: a key, the mouse, the focus coming or going, or
// an edit command of the box's context menu.
bool userInput(UINT message)
{
    if ((message >= WM_KEYFIRST && message <= WM_KEYLAST) ||
        (message >= WM_MOUSEFIRST && message <= WM_MOUSELAST))
        return true;
    switch (message) {
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
    case WM_CONTEXTMENU:
    case WM_CUT:
    case WM_PASTE:
    case WM_CLEAR:
    case WM_UNDO:
    case EM_UNDO:
        return true;
    default:
        return false;
    }
}

} // namespace

LRESULT CALLBACK Win32Window::procedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam,
                                        UINT_PTR, DWORD_PTR reference)
{
    auto* window = reinterpret_cast<Win32Window*>(reference);
    if (message == WM_NCDESTROY) {
        window->detach();
        return DefSubclassProc(hwnd, message, wParam, lParam);
    }
    if (message == WM_SETFOCUS && window->child_)
        window->events_.focusGained();
    // Only the user's input is an event of the box: not the messages the program sends the
    // window (to set or read its caret), nor those the report itself sends.
    if (!window->watchesInput_ || window->inInputReport_ || !userInput(message))
        return window->route(message, wParam, lParam);
    window->inInputReport_ = true;
    window->events_.inputBegins();
    window->inInputReport_ = false;
    const LRESULT result = window->route(message, wParam, lParam);
    if (window->hwnd_) {
        window->inInputReport_ = true;
        window->events_.inputEnds();
        window->inInputReport_ = false;
    }
    return result;
}

void Win32Window::trackMouse()
{
    if (mouseInside_)
        return;
    mouseInside_ = true;
    TRACKMOUSEEVENT track{sizeof track, TME_LEAVE, hwnd_, 0};
    TrackMouseEvent(&track);
    events_.mouseEntered();
}

LRESULT Win32Window::route(UINT message, WPARAM wParam, LPARAM lParam)
{
    HWND hwnd = hwnd_;
    LRESULT result = 0;
    if (handle(message, wParam, lParam, result))
        return result;
    switch (message) {
    case WM_KEYDOWN:
    case WM_CHAR:
        if (tabStop_ && takenByNavigation(events_, message, wParam))
            return 0;
        break;
    case WM_COMMAND:
        if (Win32Window* child = win32WindowOf(reinterpret_cast<HWND>(lParam))) {
            child->command(HIWORD(wParam));
            return 0;
        }
        break;
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORBTN:
        if (Win32Window* child = win32WindowOf(reinterpret_cast<HWND>(lParam)))
            return reinterpret_cast<LRESULT>(child->paintColors(reinterpret_cast<HDC>(wParam)));
        break;
    case WM_SETTEXT:
        result = DefSubclassProc(hwnd, message, wParam, lParam);
        if (child_)
            events_.textChanged(false);
        return result;
    case WM_SIZE:
        result = DefSubclassProc(hwnd, message, wParam, lParam);
        events_.resized();
        return result;
    case WM_SETCURSOR:
        if (cursor_ && reinterpret_cast<HWND>(wParam) == hwnd && LOWORD(lParam) == HTCLIENT) {
            SetCursor(cursor_);
            return TRUE;
        }
        break;
    case WM_MOUSEMOVE:
        trackMouse();
        break;
    case WM_MOUSELEAVE:
        mouseInside_ = false;
        events_.mouseLeft();
        break;
    case WM_GETOBJECT:
        if (static_cast<LONG>(lParam) == OBJID_CLIENT)
            if (const LRESULT answer = answerAccessibility(hwnd, wParam))
                return answer;
        break;
    default:
        break;
    }
    return DefSubclassProc(hwnd, message, wParam, lParam);
}

} // namespace flowkit
