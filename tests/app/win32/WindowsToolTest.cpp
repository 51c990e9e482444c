// The whole tool in its real Win32 windows, where Windows has its own: the window's native
// geometry, caption and icon, the system's message box, what Microsoft Active
// Accessibility tells, and the program itself started as a process (the rest of the
// tool's behaviour: ToolTest.cpp, on both window systems).
#include "app/Program.h"
#include "app/TConversionScheme.h"
#include "tests/support/KeyInput.h"
#include "tests/support/win32/Window.h"
#include "tests/win/win32/ShownBox.h"
#include "tests/win/win32/WindowsPath.h"
#include "win/TApplication.h"
#include "win/TEdit.h"

#include <gtest/gtest.h>

#include <oleacc.h>

#include <string>
#include <vector>

using namespace flowkit;
using vibroconv::TConversionScheme;

namespace {

HWND windowOf(const TKWin& component)
{
    return windowOf(*component.window());
}

// The program as it runs: the scheme built, the start step taken, the window shown. The
// real message box is shown; a test that expects one answers it.
class WindowsTool : public ::testing::Test
{
protected:
    void SetUp() override
    {
        vibroconv::startStep();
        TApplication::instance()->processMessages();
        scheme.InputEdit->window()->setFocus();
    }
    void TearDown() override
    {
        scheme.MainWindow->form().close();
        TApplication::instance()->processMessages();
    }

    TEdit& input() const { return scheme.InputEdit->edit(); }

    void type(const std::string& keys) { typeText(input(), keys); }
    std::string resultText() const { return scheme.ResultEdit->edit().text(); }

    TConversionScheme scheme;
};

TEST_F(WindowsTool, TheWindowAsItStarts)
{
    const TForm& form = scheme.MainWindow->form();
    EXPECT_TRUE(form.showing());
    EXPECT_EQ(form.width(), 332);
    EXPECT_EQ(form.height(), 224);
    RECT r{};
    GetWindowRect(windowOf(form), &r);
    EXPECT_EQ(r.left, (GetSystemMetrics(SM_CXSCREEN) - 332) / 2); // centred
    EXPECT_EQ(r.top, (GetSystemMetrics(SM_CYSCREEN) - 224) / 2);
    EXPECT_TRUE(form.hasIcon());
    wchar_t caption[64] = {};
    GetWindowTextW(windowOf(form), caption, 64);
    EXPECT_STREQ(caption, L"перевод виброскорости из  дБ в м/с");
    // The children sit in the real client area, at their places.
    RECT box{};
    GetWindowRect(windowOf(*scheme.InputEdit), &box);
    POINT origin{0, 0};
    ClientToScreen(windowOf(form), &origin);
    EXPECT_EQ(box.left - origin.x, 20);
    EXPECT_EQ(box.top - origin.y, 40);
}

TEST_F(WindowsTool, AnOverflowingResultRaisesTheCalculationErrorBoxOwnedByTheWindow)
{
    type("700");
    const std::string before = resultText();
    const ShownBox shown = answerBox([this] { type("0"); }); // 7000 dB
    ASSERT_TRUE(shown.seen);
    EXPECT_EQ(shown.caption, L"String-Debug");
    EXPECT_EQ(shown.text.rfind(L"Ошибка вычисления в элементе MathEval\r\n", 0), 0u)
        << toCp1251(shown.text);
    EXPECT_EQ(shown.owner, windowOf(scheme.MainWindow->form()));
    EXPECT_TRUE(shown.modal);
    EXPECT_EQ(shown.buttons, 1);
    EXPECT_EQ(resultText(), before);
}

// What a screen reader is told: the boxes by their labels, the readout by its label and
// with the text it shows as its value.
TEST_F(WindowsTool, AssistiveTechnologyReadsNamesAndTheReadoutsText)
{
    VARIANT self{};
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    const auto ask = [&](const TKWin& component, bool value) {
        IAccessible* object = nullptr;
        AccessibleObjectFromWindow(windowOf(component), DWORD(OBJID_CLIENT), __uuidof(IAccessible),
                                   reinterpret_cast<void**>(&object));
        if (!object)
            return std::wstring(L"(no object)");
        BSTR s = nullptr;
        const HRESULT got = value ? object->get_accValue(self, &s) : object->get_accName(self, &s);
        std::wstring out = SUCCEEDED(got) && s ? std::wstring(s, SysStringLen(s)) : L"(none)";
        SysFreeString(s);
        object->Release();
        return out;
    };
    EXPECT_EQ(ask(*scheme.InputEdit, false), L"Введите виброскорость в дБ");
    EXPECT_EQ(ask(*scheme.ResultEdit, false), L"Значение виброскорости в м/с");
    EXPECT_EQ(ask(*scheme.Readout, false), L"Значение виброскорости в м/с");
    EXPECT_EQ(ask(*scheme.MessageMemo, false), L"Предупреждения");
    EXPECT_EQ(ask(*scheme.Readout, true), std::wstring(19, L'-'));
    type("20");
    EXPECT_EQ(ask(*scheme.Readout, true), L"0.000000499999999502977");
}

struct FoundWindows
{
    DWORD process = 0;
    std::vector<HWND> visible;
};

BOOL CALLBACK collect(HWND hwnd, LPARAM found)
{
    auto* f = reinterpret_cast<FoundWindows*>(found);
    DWORD process = 0;
    GetWindowThreadProcessId(hwnd, &process);
    if (process == f->process && IsWindowVisible(hwnd))
        f->visible.push_back(hwnd);
    return TRUE;
}

// Starts the program with `arguments` (and `flags` for CreateProcessW) and waits for its
// windows to show: the one window it shows, or null when it shows none or several.
HWND onlyWindowOf(const std::wstring& arguments, DWORD flags, PROCESS_INFORMATION& process)
{
    std::wstring line = L"\"" + windowsPath(VIBROCONV_PROGRAM) + L"\" " + arguments;
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    if (!CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, flags, nullptr, nullptr,
                        &startup, &process))
        return nullptr;
    FoundWindows found{process.dwProcessId, {}};
    for (int tries = 0; tries < 300 && found.visible.empty(); ++tries) {
        Sleep(50);
        EnumWindows(collect, reinterpret_cast<LPARAM>(&found));
    }
    return found.visible.size() == 1 ? found.visible[0] : nullptr;
}

// "/ih" shows only the information box, without an owner, and the program ends with 0 once
// it is answered.
TEST(WindowsProgram, InformationSwitchShowsOnlyItsBox)
{
    PROCESS_INFORMATION process{};
    HWND box = onlyWindowOf(L"/ih", 0, process);
    ASSERT_NE(box, nullptr);
    wchar_t caption[64] = {};
    GetWindowTextW(box, caption, 64);
    EXPECT_STREQ(caption, L"Flowkit Info");
    EXPECT_EQ(GetWindow(box, GW_OWNER), nullptr);
    wchar_t text[64] = {};
    GetDlgItemTextW(box, 0xFFFF, text, 64);
    EXPECT_STREQ(text, L"Сделано в Flowkit.");
    PostMessageW(box, WM_COMMAND, IDOK, 0);
    EXPECT_EQ(WaitForSingleObject(process.hProcess, 20000), WAIT_OBJECT_0);
    DWORD code = 99;
    GetExitCodeProcess(process.hProcess, &code);
    EXPECT_EQ(code, 0u);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
}

// Help asked for where there is no console ("/?" from a shortcut or the Run box): a
// message box whose paragraphs are whole lines, for the box to wrap at its width.
TEST(WindowsProgram, HelpWithoutAConsoleIsABoxOfWholeParagraphs)
{
    PROCESS_INFORMATION process{};
    HWND box = onlyWindowOf(L"/?", DETACHED_PROCESS, process);
    ASSERT_NE(box, nullptr);
    wchar_t text[2048] = {};
    GetDlgItemTextW(box, 0xFFFF, text, 2048);
    const std::wstring shown = text;
    EXPECT_EQ(shown.rfind(L"Usage: vibroconv [/ih]\n", 0), 0u) << toCp1251(shown);
    EXPECT_NE(shown.find(L"every keystroke, shown as text and on a seven-segment readout."),
              std::wstring::npos)
        << toCp1251(shown);
    EXPECT_EQ(shown.find(L"-display"), std::wstring::npos);
    PostMessageW(box, WM_COMMAND, IDOK, 0);
    EXPECT_EQ(WaitForSingleObject(process.hProcess, 20000), WAIT_OBJECT_0);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
}

} // namespace
