// The tool as a Windows user meets it: vibroconv.exe started as a process, typed into with
// the keyboard as a real one types (SendInput: the keys go wherever the system's focus is),
// left for another program's window and come back to with the mouse, the formula's
// message box closed with Enter. The test never gives the tool the focus; it only looks
// at what the keys did. It runs alone, since the keys go to whatever window is in front.
#include "tests/win/win32/WindowsPath.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

// Handles this thread's window messages (its own window needs them) while waiting for
// `done`, at most `seconds`.
bool waitFor(const std::function<bool()>& done, double seconds = 10)
{
    for (int waited = 0; waited < int(seconds * 1000); waited += 20) {
        if (done())
            return true;
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
        Sleep(20);
    }
    return done();
}

std::wstring textOf(HWND window)
{
    wchar_t text[512] = {};
    SendMessageTimeoutW(window, WM_GETTEXT, 512, reinterpret_cast<LPARAM>(text), SMTO_BLOCK, 2000,
                        nullptr);
    return text;
}

std::wstring classOf(HWND window)
{
    wchar_t name[64] = {};
    GetClassNameW(window, name, 64);
    return name;
}

// The keyboard and the mouse, as the system takes them from the hardware.
void send(std::vector<INPUT> inputs)
{
    SendInput(UINT(inputs.size()), inputs.data(), sizeof(INPUT));
}

INPUT keyInput(WORD key, bool up)
{
    INPUT in{};
    in.type = INPUT_KEYBOARD;
    in.ki.wVk = key;
    in.ki.wScan = WORD(MapVirtualKeyW(key, MAPVK_VK_TO_VSC));
    in.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
    return in;
}

void press(WORD key, bool shift = false)
{
    std::vector<INPUT> keys;
    if (shift)
        keys.push_back(keyInput(VK_SHIFT, false));
    keys.push_back(keyInput(key, false));
    keys.push_back(keyInput(key, true));
    if (shift)
        keys.push_back(keyInput(VK_SHIFT, true));
    send(keys);
}

void click(POINT at)
{
    INPUT in[3] = {};
    for (INPUT& i : in)
        i.type = INPUT_MOUSE;
    in[0].mi.dx = at.x * 65535 / (GetSystemMetrics(SM_CXSCREEN) - 1);
    in[0].mi.dy = at.y * 65535 / (GetSystemMetrics(SM_CYSCREEN) - 1);
    in[0].mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
    in[1].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
    in[2].mi.dwFlags = MOUSEEVENTF_LEFTUP;
    send({in[0], in[1], in[2]});
}

// Another program's window for the user to switch to: a window with an edit box.
class OtherWindow
{
public:
    OtherWindow()
    {
        window_ =
            CreateWindowExW(0, L"STATIC", L"another program", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 20,
                            20, 240, 120, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
        box_ = CreateWindowExW(WS_EX_CLIENTEDGE, L"EDIT", L"", WS_CHILD | WS_VISIBLE, 10, 10, 200,
                               24, window_, nullptr, GetModuleHandleW(nullptr), nullptr);
    }
    ~OtherWindow() { DestroyWindow(window_); }
    OtherWindow(const OtherWindow&) = delete;
    OtherWindow& operator=(const OtherWindow&) = delete;

    HWND window() const { return window_; }
    HWND box() const { return box_; }

private:
    HWND window_ = nullptr;
    HWND box_ = nullptr;
};

// vibroconv.exe, running: its main window, its boxes, and where its focus is.
class Tool
{
public:
    Tool()
    {
        std::wstring line = L"\"" + windowsPath(VIBROCONV_PROGRAM) + L"\"";
        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        started_ = CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr,
                                  nullptr, &startup, &process_);
        if (!started_)
            return;
        waitFor([this] { return (form_ = visibleWindow(L"FlowkitForm")) != nullptr; }, 30);
        std::vector<HWND> boxes;
        EnumChildWindows(
            form_,
            [](HWND child, LPARAM found) -> BOOL {
                if (lstrcmpiW(classOf(child).c_str(), L"Edit") == 0)
                    reinterpret_cast<std::vector<HWND>*>(found)->push_back(child);
                return TRUE;
            },
            reinterpret_cast<LPARAM>(&boxes));
        // From the top: the entry box, the result box, the warnings box.
        std::sort(boxes.begin(), boxes.end(), [](HWND a, HWND b) {
            RECT ra{}, rb{};
            GetWindowRect(a, &ra);
            GetWindowRect(b, &rb);
            return ra.top < rb.top;
        });
        if (boxes.size() == 3) {
            entry = boxes[0];
            result = boxes[1];
            warnings = boxes[2];
        }
    }
    ~Tool()
    {
        if (!started_)
            return;
        if (WaitForSingleObject(process_.hProcess, 0) == WAIT_TIMEOUT) {
            PostMessageW(form_, WM_CLOSE, 0, 0);
            if (WaitForSingleObject(process_.hProcess, 10000) == WAIT_TIMEOUT)
                TerminateProcess(process_.hProcess, 1);
        }
        CloseHandle(process_.hThread);
        CloseHandle(process_.hProcess);
    }
    Tool(const Tool&) = delete;
    Tool& operator=(const Tool&) = delete;

    bool ready() const { return started_ && form_ && entry && result && warnings; }
    HWND form() const { return form_; }

    // The tool's window of the class `name` that shows on the screen; null when none.
    HWND visibleWindow(const wchar_t* name) const
    {
        struct Search
        {
            DWORD process;
            const wchar_t* name;
            HWND found;
        } search{process_.dwProcessId, name, nullptr};
        EnumWindows(
            [](HWND window, LPARAM data) -> BOOL {
                auto* s = reinterpret_cast<Search*>(data);
                DWORD process = 0;
                GetWindowThreadProcessId(window, &process);
                if (process != s->process || !IsWindowVisible(window) || classOf(window) != s->name)
                    return TRUE;
                s->found = window;
                return FALSE;
            },
            reinterpret_cast<LPARAM>(&search));
        return search.found;
    }

    // The window of the tool's that has the keyboard focus.
    HWND focus() const
    {
        GUITHREADINFO info{};
        info.cbSize = sizeof info;
        return GetGUIThreadInfo(process_.dwThreadId, &info) ? info.hwndFocus : nullptr;
    }

    // Ends as the user's close button ends it; the exit code.
    DWORD close()
    {
        PostMessageW(form_, WM_CLOSE, 0, 0);
        DWORD code = 99;
        if (WaitForSingleObject(process_.hProcess, 20000) == WAIT_OBJECT_0)
            GetExitCodeProcess(process_.hProcess, &code);
        return code;
    }

    HWND entry = nullptr;
    HWND result = nullptr;
    HWND warnings = nullptr;

private:
    PROCESS_INFORMATION process_{};
    bool started_ = false;
    HWND form_ = nullptr;
};

POINT centreOf(HWND window)
{
    RECT r{};
    GetWindowRect(window, &r);
    return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

POINT titleBarOf(HWND window)
{
    RECT outer{};
    GetWindowRect(window, &outer);
    POINT client{0, 0};
    ClientToScreen(window, &client);
    // Left of the middle, halfway down the title bar: away from its buttons.
    return {outer.left + (outer.right - outer.left) / 3, (outer.top + client.y) / 2};
}

// Types `keys` one at a time; after each, the entry box holds the next of `texts`.
void typeExpecting(const Tool& tool, const std::wstring& keys,
                   const std::vector<std::wstring>& texts)
{
    for (std::size_t i = 0; i < keys.size(); ++i) {
        press(keys[i] == L'\b' ? VK_BACK : WORD(keys[i]));
        EXPECT_TRUE(waitFor([&] { return textOf(tool.entry) == texts[i]; }, 5))
            << "after key " << i << " of '" << testing::PrintToString(keys) << "' the box holds '"
            << testing::PrintToString(textOf(tool.entry)) << "'";
    }
}

const std::wstring at20dB = L"0.000000499999999502977";
const std::wstring at100dB = L"0.00499999997514887";

TEST(UserSession, EveryKeystrokeLandsInTheEntryBoxFromTheStartAndAfterSwitchingAway)
{
    Tool tool;
    ASSERT_TRUE(tool.ready()) << "the tool did not start with its window and three boxes";
    // Shown, the window is in front and its first box has the focus.
    ASSERT_TRUE(waitFor([&] { return GetForegroundWindow() == tool.form(); }));
    EXPECT_TRUE(waitFor([&] { return tool.focus() == tool.entry; }));

    typeExpecting(tool, L"10", {L"1", L"10"});

    // Away to another program's window and back, with the mouse: the keys typed meanwhile
    // go to the other window, and afterwards to the entry box again, after what it holds.
    {
        OtherWindow other;
        click(centreOf(other.box()));
        ASSERT_TRUE(waitFor([&] { return GetForegroundWindow() == other.window(); }));
        press('7');
        EXPECT_TRUE(waitFor([&] { return textOf(other.box()) == L"7"; }));
        EXPECT_EQ(textOf(tool.entry), L"10");
        click(titleBarOf(tool.form()));
        ASSERT_TRUE(waitFor([&] { return GetForegroundWindow() == tool.form(); }));
    }
    typeExpecting(tool, L"0", {L"100"});
    EXPECT_TRUE(waitFor([&] { return textOf(tool.result) == at100dB; })) << textOf(tool.result);

    // Tab goes round the boxes and back; coming back by the keyboard selects the text, so
    // the next keys replace it.
    press(VK_TAB);
    EXPECT_TRUE(waitFor([&] { return tool.focus() == tool.warnings; }));
    press(VK_TAB, true);
    EXPECT_TRUE(waitFor([&] { return tool.focus() == tool.entry; }));
    typeExpecting(tool, L"20", {L"2", L"20"});
    EXPECT_TRUE(waitFor([&] { return textOf(tool.result) == at20dB; })) << textOf(tool.result);

    // 20000 dB: the velocity overflows and the formula's box "String-Debug" opens, owned by
    // the window. Enter closes it; the keys then go on into the entry box.
    typeExpecting(tool, L"000", {L"200", L"2000", L"20000"});
    HWND box = nullptr;
    ASSERT_TRUE(waitFor([&] { return (box = tool.visibleWindow(L"#32770")) != nullptr; }));
    wchar_t caption[64] = {};
    GetWindowTextW(box, caption, 64);
    EXPECT_STREQ(caption, L"String-Debug");
    EXPECT_EQ(GetWindow(box, GW_OWNER), tool.form());
    press(VK_RETURN);
    ASSERT_TRUE(waitFor([&] { return !IsWindow(box) || !IsWindowVisible(box); }));
    EXPECT_TRUE(waitFor([&] { return tool.focus() == tool.entry; }));
    typeExpecting(tool, L"\b\b\b", {L"2000", L"200", L"20"});
    EXPECT_TRUE(waitFor([&] { return textOf(tool.result) == at20dB; })) << textOf(tool.result);
    EXPECT_EQ(textOf(tool.warnings), L"");

    EXPECT_EQ(tool.close(), 0u);
}

} // namespace
