#include "tests/support/KeyInput.h"

#include "tests/support/win32/Window.h"

#include <cstring>
#include <string>

namespace flowkit {

namespace {

// A key as the keyboard sends it through the message loop: the key going down, the
// character TranslateMessage makes of it (if any), the key going up; with the modifiers in
// the thread's keyboard state meanwhile, where the control looks for them.
void send(TControl& control, UINT key, unsigned modifiers, wchar_t character, bool extended)
{
    HWND hwnd = windowOf(control);
    if (!hwnd)
        return;
    BYTE saved[256];
    GetKeyboardState(saved);
    BYTE state[256];
    std::memcpy(state, saved, sizeof state);
    const BYTE shift = (modifiers & keyShift) != 0 ? 0x80 : 0;
    const BYTE control_ = (modifiers & keyControl) != 0 ? 0x80 : 0;
    state[VK_SHIFT] = state[VK_LSHIFT] = shift;
    state[VK_CONTROL] = state[VK_LCONTROL] = control_;
    state[VK_MENU] = state[VK_LMENU] = 0;
    SetKeyboardState(state);
    const auto scan = LPARAM(MapVirtualKeyW(key, MAPVK_VK_TO_VSC));
    const LPARAM down = 1 | scan << 16 | (extended ? LPARAM(1) << 24 : 0);
    const LPARAM up = down | LPARAM(1) << 30 | LPARAM(1) << 31;
    SendMessageW(hwnd, WM_KEYDOWN, key, down);
    if (character != 0 && IsWindow(hwnd))
        SendMessageW(hwnd, WM_CHAR, character, down);
    if (IsWindow(hwnd))
        SendMessageW(hwnd, WM_KEYUP, key, up);
    SetKeyboardState(saved);
}

// A hidden window to own the clipboard while it is written.
HWND clipboardWindow()
{
    static HWND window = CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                         GetModuleHandleW(nullptr), nullptr);
    return window;
}

} // namespace

void pressKey(TControl& control, Key key, unsigned modifiers)
{
    const bool withControl = (modifiers & keyControl) != 0;
    switch (key) {
    case Key::backspace:
        send(control, VK_BACK, modifiers, withControl ? 0x7F : 0x08, false);
        break;
    case Key::deleteKey:
        send(control, VK_DELETE, modifiers, 0, true);
        break;
    case Key::insert:
        send(control, VK_INSERT, modifiers, 0, true);
        break;
    case Key::left:
        send(control, VK_LEFT, modifiers, 0, true);
        break;
    case Key::right:
        send(control, VK_RIGHT, modifiers, 0, true);
        break;
    case Key::home:
        send(control, VK_HOME, modifiers, 0, true);
        break;
    case Key::end:
        send(control, VK_END, modifiers, 0, true);
        break;
    case Key::enter:
    case Key::returnKey:
        send(control, VK_RETURN, modifiers, withControl ? L'\n' : L'\r', key == Key::enter);
        break;
    case Key::tab:
        send(control, VK_TAB, modifiers, withControl ? 0 : L'\t', false);
        break;
    case Key::up:
        send(control, VK_UP, modifiers, 0, true);
        break;
    case Key::down:
        send(control, VK_DOWN, modifiers, 0, true);
        break;
    case Key::pageUp:
        send(control, VK_PRIOR, modifiers, 0, true);
        break;
    case Key::pageDown:
        send(control, VK_NEXT, modifiers, 0, true);
        break;
    }
}

void pressLetter(TControl& control, char letter, unsigned modifiers)
{
    if (letter < 'A' || letter > 'Z')
        return;
    // With Ctrl the key makes a control character (Ctrl+A is 1), which is how an edit box
    // takes its shortcuts; without it the key types nothing here.
    const wchar_t character = (modifiers & keyControl) != 0 ? wchar_t(letter - 'A' + 1) : 0;
    send(control, UINT(letter), modifiers, character, false);
}

void typeText(TControl& control, std::string_view text)
{
    for (char c : text) {
        const std::wstring typed = toWideText(std::string(1, c));
        if (typed.empty())
            continue;
        const SHORT scan = VkKeyScanW(typed[0]);
        const UINT key = scan == -1 ? VK_PACKET : UINT(scan & 0xFF);
        send(control, key, 0, typed[0], false);
    }
}

void setClipboardText(std::string_view text)
{
    // Tests run in processes of their own, side by side on one display, and share its
    // clipboard: the first test to set it holds it until its process ends (a mutex a
    // process leaves behind passes to the next waiter).
    static const HANDLE clipboardTurn = [] {
        const HANDLE turn = CreateMutexW(nullptr, FALSE, L"vibroconv-tests-clipboard");
        if (turn != nullptr)
            WaitForSingleObject(turn, INFINITE);
        return turn;
    }();
    (void)clipboardTurn;
    bool open = false;
    for (int attempt = 0; attempt < 100 && !(open = OpenClipboard(clipboardWindow())); ++attempt)
        Sleep(10); // another program has it open for a moment
    if (!open)
        return;
    EmptyClipboard();
    if (!text.empty()) {
        const std::wstring wide = toWideText(text);
        const std::size_t bytes = (wide.size() + 1) * sizeof(wchar_t);
        if (HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes)) {
            std::memcpy(GlobalLock(memory), wide.c_str(), bytes);
            GlobalUnlock(memory);
            if (!SetClipboardData(CF_UNICODETEXT, memory))
                GlobalFree(memory);
        }
    }
    CloseClipboard();
}

} // namespace flowkit
