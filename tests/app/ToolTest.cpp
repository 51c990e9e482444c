// The whole tool through the window layer's own interface, on whichever window system it
// is built for: keys as the keyboard sends them into the real input box, then the result
// box, the memo, the readout's pixels and the message boxes as the user would meet them.
// What only one system has (its own message box, its assistive technology, its scroll
// bars) is tried in that system's own file beside this one.
#include "app/Program.h"
#include "app/TConversionScheme.h"
#include "expr/ErrorMessage.h"
#include "led/LedRenderer.h"
#include "tests/app/ToolCases.h"
#include "tests/app/WarningLines.h"
#include "tests/support/Grab.h"
#include "tests/support/KeyInput.h"
#include "tests/support/RecordedBoxes.h"
#include "tests/support/WindowTesting.h"
#include "win/TApplication.h"
#include "win/TEdit.h"
#include "win/TForm.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace flowkit;
using vibroconv::TConversionScheme;
namespace cases = vibroconv::toolcases;

namespace {

const std::string noResult = cases::noResult;
const std::string result20 = cases::result20;

// Keys as ToolCases.h writes them, pressed.
void press(TControl& control, const std::string& keys)
{
    static const struct
    {
        const char* name;
        Key key;
        unsigned modifiers;
    } named[] = {
        {"Backspace", Key::backspace, 0},
        {"Delete", Key::deleteKey, 0},
        {"Enter", Key::returnKey, 0},
        {"Home", Key::home, 0},
        {"End", Key::end, 0},
        {"Left", Key::left, 0},
        {"Right", Key::right, 0},
        {"Shift+Left", Key::left, keyShift},
        {"Shift+Right", Key::right, keyShift},
        {"Tab", Key::tab, 0},
        {"Shift+Tab", Key::tab, keyShift},
        {"Up", Key::up, 0},
        {"Down", Key::down, 0},
        {"PageUp", Key::pageUp, 0},
        {"PageDown", Key::pageDown, 0},
    };
    std::size_t at = 0;
    while (at < keys.size()) {
        if (keys[at] != '{') {
            const std::size_t next = std::min(keys.find('{', at), keys.size());
            typeText(control, std::string_view(keys).substr(at, next - at));
            at = next;
            continue;
        }
        const std::size_t end = keys.find('}', at);
        const std::string name = keys.substr(at + 1, end - at - 1);
        at = end + 1;
        if (name == "Ctrl+A" || name == "Ctrl+V") {
            pressLetter(control, name.back(), keyControl);
            continue;
        }
        const auto* n = std::find_if(std::begin(named), std::end(named),
                                     [&name](const auto& n) { return name == n.name; });
        ASSERT_NE(n, std::end(named)) << name;
        pressKey(control, n->key, n->modifiers);
    }
}

// The program as it runs: the scheme built, the start step taken, the window shown and
// active.
class Tool : public ::testing::Test
{
protected:
    void SetUp() override
    {
        vibroconv::startStep();
        ASSERT_TRUE(activate(scheme.MainWindow->form()));
        // The first tab stop has the focus as the window opens: the keys land there.
        ASSERT_TRUE(scheme.InputEdit->window()->focused());
    }
    void TearDown() override
    {
        scheme.MainWindow->form().close();
        TApplication::instance()->processMessages();
        setClipboardText({});
    }

    void type(const std::string& keys) { press(*scheme.InputEdit->window(), keys); }
    std::string inputText() const { return scheme.InputEdit->edit().text(); }
    int inputCaret() const { return scheme.InputEdit->edit().caretPos(); }
    std::string resultText() const { return scheme.ResultEdit->edit().text(); }
    std::string memoText() const { return scheme.MessageMemo->memo().text(); }

    // The readout's pixels equal a fresh rendering of `text` in the scheme's colours.
    void expectReadoutShows(const std::string& text) const
    {
        const PixelImage shown = grab(*scheme.Readout->window());
        ASSERT_EQ(shown.width, 285);
        ASSERT_EQ(shown.height, 20);
        PixelImage expected;
        expected.resize(shown.width, shown.height);
        renderLed(expected, text, 0, false,
                  LedColors{rgbColor(0, 0, 0), rgbColor(0, 255, 0), rgbColor(0, 128, 0)});
        EXPECT_EQ(shown.pixels, expected.pixels) << "readout should show " << text;
    }

    RecordedBoxes recorded;
    TConversionScheme scheme;
};

TEST_F(Tool, StartsEmptyWithTheReadoutsInitialText)
{
    EXPECT_TRUE(scheme.MainWindow->form().showing());
    EXPECT_EQ(inputText(), "");
    EXPECT_EQ(resultText(), noResult);
    EXPECT_EQ(memoText(), "");
    expectReadoutShows(std::string(19, '-'));
}

TEST_F(Tool, EveryKeystrokeConverts)
{
    for (const auto& e : cases::converted) {
        SCOPED_TRACE(e.keys);
        std::string expected = e.result ? e.result : "";
        if (!e.result) {
            type("{Ctrl+A}5000");
            expected = resultText();
        }
        type("{Ctrl+A}");
        type(e.keys);
        EXPECT_EQ(inputText(), e.keys);
        EXPECT_EQ(resultText(), expected);
        EXPECT_EQ(memoText(), "");
        expectReadoutShows(expected);
    }
    EXPECT_TRUE(recorded.boxes.empty());
}

// Every row starts from "20" converted; the result must stay that of "20".
TEST_F(Tool, EntriesThatAreNotConvertedAreRepairedOrWarnedAbout)
{
    for (const auto& c : cases::notConverted) {
        SCOPED_TRACE(c.name);
        type("{Ctrl+A}20");
        ASSERT_EQ(resultText(), result20);
        type(c.keys);
        EXPECT_EQ(inputText(), c.inputAfter);
        EXPECT_EQ(inputCaret(), c.caretAfter);
        EXPECT_EQ(resultText(), result20);
        expectReadoutShows(result20);
        EXPECT_EQ(memoText(), vibroconv::warningLines(c.warningLines));
    }
    EXPECT_TRUE(recorded.boxes.empty());
}

// A keystroke or paste that is refused restores the last valid text and leaves the caret
// where it stood just before it, so that the next key lands where the user put the caret.
TEST_F(Tool, ARefusedChangeLeavesTheCaretWhereItStood)
{
    for (const auto& c : cases::refused) {
        SCOPED_TRACE(c.name);
        setClipboardText(c.clipboard);
        type(c.refused);
        EXPECT_EQ(inputCaret(), c.caretAfter);
        type(c.then);
        EXPECT_EQ(inputText(), c.inputAfter);
        EXPECT_EQ(resultText(), c.result);
    }
    EXPECT_TRUE(recorded.boxes.empty());
}

// Pasted text that cannot be a number is undone like a key; the result box takes anything,
// and its changes start nothing.
TEST_F(Tool, PastedTextIsRepairedOrShown)
{
    std::vector<std::string> pastes(std::begin(cases::refusedPastes),
                                    std::end(cases::refusedPastes));
    pastes.insert(pastes.begin() + 2, std::string(1 << 20, '9'));
    for (const std::string& paste : pastes) {
        SCOPED_TRACE(paste.substr(0, 8));
        type("{Ctrl+A}20");
        setClipboardText(paste);
        type("{Ctrl+V}");
        EXPECT_EQ(inputText(), "20");
        EXPECT_EQ(resultText(), result20);
        press(*scheme.ResultEdit->window(), "{Ctrl+V}");
    }
    type("{Ctrl+A}100");
    EXPECT_EQ(resultText(), "0.00499999997514887");
    EXPECT_TRUE(recorded.boxes.empty());
}

TEST_F(Tool, WarningsAccumulateUntilTheNextComputedEntry)
{
    type("-");
    EXPECT_EQ(memoText(), "");
    type("555");
    EXPECT_EQ(memoText(), vibroconv::warningLines(3));
    EXPECT_EQ(resultText(), noResult);
    type("{Ctrl+A}20");
    EXPECT_EQ(memoText(), "");
    EXPECT_EQ(resultText(), result20);
}

// 7000 dB is beyond the range: the formula's calculation error, in one box; the entry
// stays, the result keeps the last one, and the tool goes on working.
TEST_F(Tool, AnOverflowingResultIsTheFormulasCalculationError)
{
    type("700");
    const std::string before = resultText();
    type("0");
    ASSERT_EQ(recorded.boxes.size(), 1u);
    EXPECT_EQ(recorded.boxes[0].caption, errorCaption);
    EXPECT_EQ(recorded.boxes[0].text.rfind(cp("Ошибка вычисления в элементе MathEval\r\n"), 0), 0u)
        << recorded.boxes[0].text;
    EXPECT_EQ(inputText(), "7000");
    EXPECT_EQ(resultText(), before);
    type("{Backspace}");
    EXPECT_EQ(resultText(), before);
    type("{Ctrl+A}20");
    EXPECT_EQ(resultText(), result20);
    expectReadoutShows(result20);
    EXPECT_EQ(recorded.boxes.size(), 1u);
}

TEST_F(Tool, KeyboardNavigationWrapsOverTheThreeBoxes)
{
    const auto named = [this](const std::string& name) {
        return name == "in"     ? scheme.InputEdit->window()
               : name == "memo" ? scheme.MessageMemo->window()
                                : scheme.ResultEdit->window();
    };
    for (const auto& s : cases::navigation) {
        SCOPED_TRACE(s.key);
        TControl* from = named(s.from);
        from->setFocus();
        ASSERT_TRUE(from->focused());
        press(*from, s.key);
        EXPECT_TRUE(named(s.to)->focused());
    }
    EXPECT_EQ(memoText(), "");
}

// "/ih" shows only the information box, without a window, and the program ends with 0.
TEST(Program, InformationSwitchShowsOnlyItsBox)
{
    RecordedBoxes recorded;
    EXPECT_EQ(vibroconv::runProgram(*TApplication::instance(), "vibroconv /ih"), 0);
    ASSERT_EQ(recorded.boxes.size(), 1u);
    EXPECT_EQ(recorded.boxes[0].caption, "Flowkit Info");
    EXPECT_EQ(recorded.boxes[0].text, cp("Сделано в Flowkit."));
    EXPECT_EQ(TForm::mainForm(), nullptr);
}

} // namespace
