// The whole tool through the window layer's own interface, on whichever window system it
// is built for: keys as the keyboard sends them into the real input box, then the result
// box, the memo, the readout's pixels and the message boxes as the user would meet them.
// What only one system has (its own message box, its assistive technology, its scroll
// bars) is tried in that system's own file beside this one.
#include "app/Program.h"
#include "app/TConversionScheme.h"
#include "expr/ErrorMessage.h"
#include "led/LedRenderer.h"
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

namespace {

const std::string noResult;                             // before the first conversion
const std::string result20 = "0.000000499999999502977"; // of 20 dB

// Keys as a person presses them: characters are typed; a name in braces is that key
// ({Backspace}, {Delete}, {Enter}, {Home}, {End}, {Left}, {Right}, {Shift+Left},
// {Shift+Right}, {Tab}, {Shift+Tab}, {Up}, {Down}, {PageUp}, {PageDown}, {Ctrl+A},
// {Ctrl+V}).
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
    const struct
    {
        const char* keys;
        const char* result; // null: that of 5000
    } entries[] = {
        {"20", "0.000000499999999502977"},
        {"0.5", "0.0000000529626862575483"},
        {"100", "0.00499999997514887"},
        {"1e2", "0.00499999997514887"},
        {"120.5", "0.0529626859416643"},
        {"0.0000001", "0.0000000500000005756463"},
        {"5E3", nullptr},
    };
    for (const auto& e : entries) {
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
    const struct
    {
        const char* name;
        const char* keys;       // typed after "20"; every step on the way counts
        const char* inputAfter; // the input box afterwards
        int caretAfter;
        int warningLines; // lines in the memo afterwards
    } cases[] = {
        {"zero", "{Ctrl+A}0", "0", 1, 1},
        {"minus zero", "{Ctrl+A}-0", "-0", 2, 1},
        {"negative", "{Ctrl+A}-5", "-5", 2, 1},
        // One line per change: each of the ten steps reads below the threshold.
        {"below the threshold", "{Ctrl+A}0.00000009", "0.00000009", 10, 10},
        {"each change below it warns again", "{Ctrl+A}-55", "-55", 3, 2},
        {"unfinished minus", "{Ctrl+A}-", "-", 1, 0},
        {"unfinished exponent", "e-", "20e-", 4, 0},
        {"emptied with Delete", "{Ctrl+A}{Delete}", "0", 0, 0},
        {"emptied with Backspace", "{Ctrl+A}{Backspace}", "0", 0, 0},
        {"letter", "x", "20", 2, 0},
        {"comma", ",", "20", 2, 0},
        {"second point", "..", "20.", 3, 0},
        {"leading blank", "{Home} ", "20", 0, 0}, // the caret stays where Home put it
        {"enter", "{Enter}", "20", 2, 0},
    };
    for (const auto& c : cases) {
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
    const struct
    {
        const char* name;
        const char* clipboard;
        const char* refused; // up to and including the refused change
        int caretAfter;      // after the refusal
        const char* then;    // typed next
        const char* inputAfter;
        const char* result;
    } cases[] = {
        {"moved with Home and End", "", "{Ctrl+A}20{Home}1{End}a", 3, "5", "1205",
         "88913965176776900000000000000000000000000000000000000"},
        {"a paste in the middle", "ab", "{Ctrl+A}30{Home}{Right}{Ctrl+V}", 1, "5", "350",
         "15811388025.7902"},
        {"a selection replaced by a letter", "", "{Ctrl+A}123{Home}{Right}{Shift+Right}a", 1, "9",
         "1923",
         "7062687048079970000000000000000000000000000000000000000000000000000000000000000000000000"
         "0"},
        {"a selection made backwards", "", "{Ctrl+A}123{Shift+Left}a", 2, "0", "1203",
         "70626873008227200000000000000000000000000000000000000"},
        {"not moved: where the last valid text left it", "", "{Ctrl+A}20a", 2, "5", "205",
         "889.139695960046"},
        {"refused twice", "", "{Ctrl+A}20{Home}aa", 0, "3", "320", "499999992.047636"},
    };
    for (const auto& c : cases) {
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
    const std::string pastes[] = {"abc", "1e400", std::string(1 << 20, '9'), "1\t2\x01\n3"};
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
    TControl* in = scheme.InputEdit->window();
    TControl* memo = scheme.MessageMemo->window();
    TControl* out = scheme.ResultEdit->window();
    const struct
    {
        TControl* from;
        const char* key;
        TControl* to;
    } steps[] = {
        {in, "{Tab}", memo},    {memo, "{Tab}", out},
        {out, "{Tab}", in},     {in, "{Shift+Tab}", out},
        {in, "{Down}", memo},   {in, "{PageDown}", memo},
        {out, "{Up}", memo},    {in, "{PageUp}", out},
        {memo, "{Down}", memo}, // the memo keeps its arrow keys
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.key);
        s.from->setFocus();
        ASSERT_TRUE(s.from->focused());
        press(*s.from, s.key);
        EXPECT_TRUE(s.to->focused());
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
