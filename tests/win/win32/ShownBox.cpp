/*
 * Polls the calling thread's windows every 20 ms while an action runs, copies the first visible
 * dialog into a ShownBox and posts OK to it. A timer callback gets no pointer from its creator, so
 * current and timer carry the state from answerBox to look and readChild; calls of answerBox
 * therefore must not nest.
 */
#include "tests/win/win32/ShownBox.h"

namespace {

ShownBox* current = nullptr;
UINT_PTR timer = 0;

std::wstring textOf(HWND hwnd)
{
    wchar_t buffer[1024] = {};
    GetWindowTextW(hwnd, buffer, 1024);
    return buffer;
}

std::wstring classOf(HWND hwnd)
{
    wchar_t buffer[64] = {};
    GetClassNameW(hwnd, buffer, 64);
    return buffer;
}

BOOL CALLBACK readChild(HWND child, LPARAM)
{
    const std::wstring kind = classOf(child);
    const LONG style = LONG(GetWindowLongPtrW(child, GWL_STYLE));
    if (lstrcmpiW(kind.c_str(), L"Button") == 0) {
        ++current->buttons;
    } else if (lstrcmpiW(kind.c_str(), L"Static") == 0 && IsWindowVisible(child)) {
        if ((style & SS_TYPEMASK) == SS_ICON)
            current->icon = current->icon || SendMessageW(child, STM_GETICON, 0, 0) != 0;
        else if (!textOf(child).empty())
            current->text = textOf(child);
    }
    return TRUE;
}

BOOL CALLBACK findBox(HWND hwnd, LPARAM found)
{
    if (IsWindowVisible(hwnd) && classOf(hwnd) == L"#32770") {
        *reinterpret_cast<HWND*>(found) = hwnd;
        return FALSE;
    }
    return TRUE;
}

void CALLBACK look(HWND, UINT, UINT_PTR, DWORD)
{
    HWND box = nullptr;
    EnumThreadWindows(GetCurrentThreadId(), findBox, reinterpret_cast<LPARAM>(&box));
    // With no dialog up yet the timer keeps running, and the next tick looks again.
    if (!box || !current || current->seen)
        return;
    current->seen = true;
    current->caption = textOf(box);
    current->owner = GetWindow(box, GW_OWNER);
    // A box without an owner counts as modal; otherwise its owner must be disabled at this moment.
    current->modal = current->owner == nullptr || !IsWindowEnabled(current->owner);
    EnumChildWindows(box, readChild, 0);
    KillTimer(nullptr, timer);
    timer = 0;
    // Posted, not sent, so the box handles it only after this callback has returned.
    PostMessageW(box, WM_COMMAND, IDOK, 0);
}

} // namespace

ShownBox answerBox(const std::function<void()>& action)
{
    ShownBox shown;
    current = &shown;
    timer = SetTimer(nullptr, 0, 20, look);
    action();
    // Still nonzero when look found no box, so the timer has to be stopped here.
    if (timer)
        KillTimer(nullptr, timer);
    timer = 0;
    current = nullptr;
    return shown;
}
