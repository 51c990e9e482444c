// The whole tool on the offscreen platform: real key events into the real input box, then
// the result box, the memo and the readout's pixels as the user would see them.
#include "app/Program.h"
#include "app/TConversionScheme.h"
#include "conversion/ConversionSettings.h"
#include "core/Cp1251.h"
#include "core/MessageBox.h"
#include "expr/ErrorMessage.h"
#include "led/LedRenderer.h"
#include "tests/app/WarningLines.h"
#include "tests/support/Grab.h"
#include "tests/support/KeyInput.h"
#include "tests/support/WindowTesting.h"
#include "tests/support/qt/Widget.h"
#include "win/TApplication.h"
#include "win/TEdit.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>

#include <string>
#include <vector>

using namespace flowkit;
using vibroconv::TConversionScheme;

namespace {

const std::string noResult; // ResultEdit before the first conversion

// The program as it runs: the scheme built, the start step taken, the window shown and
// active. Message boxes are recorded instead of shown.
class Tool : public ::testing::Test
{
protected:
    void SetUp() override
    {
        previousHook_ =
            setMessageBoxHook([this](const std::string& text, const std::string& caption) {
                boxes.push_back(caption + ": " + text);
            });
        vibroconv::startStep();
        ASSERT_TRUE(activate(scheme.MainWindow->form()));
        input()->setFocus();
    }
    void TearDown() override
    {
        scheme.MainWindow->form().close();
        TApplication::instance()->processMessages();
        setMessageBoxHook(previousHook_);
    }

    QLineEdit* input() const
    {
        return qobject_cast<QLineEdit*>(widgetOf(*scheme.InputEdit->window()));
    }

    // Types keys into the input box: '\b' Backspace, '#' Delete, '\n' Enter, '^' Home,
    // '~' Ctrl+A (the whole text selected, so the next key replaces it); everything else
    // as typed.
    void type(const std::string& keys)
    {
        for (char c : keys) {
            switch (c) {
            case '\b':
                QTest::keyClick(input(), Qt::Key_Backspace);
                break;
            case '\n':
                QTest::keyClick(input(), Qt::Key_Return);
                break;
            case '^':
                QTest::keyClick(input(), Qt::Key_Home);
                break;
            case '~':
                QTest::keyClick(input(), Qt::Key_A, Qt::ControlModifier);
                break;
            case '#':
                QTest::keyClick(input(), Qt::Key_Delete);
                break;
            default:
                QTest::keyClick(input(), c);
            }
        }
    }

    std::string inputText() const { return scheme.InputEdit->edit().text(); }
    int inputCaret() const { return scheme.InputEdit->edit().caretPos(); }
    std::string resultText() const { return scheme.ResultEdit->edit().text(); }
    std::string memoText() const { return scheme.MessageMemo->memo().text(); }
    QPlainTextEdit* memo() const
    {
        return qobject_cast<QPlainTextEdit*>(widgetOf(*scheme.MessageMemo->window()));
    }
    // The dark pixels inside the memo's edge: its text as the user sees it.
    int memoInk() const
    {
        const PixelImage shown = grab(*scheme.MessageMemo->window());
        int ink = 0;
        for (int y = 2; y < shown.height - 2; ++y)
            for (int x = 2; x < shown.width - 2; ++x)
                ink += (shown.pixel(x, y) & 0xFFu) < 0x80u;
        return ink;
    }

    // The readout's pixels equal a fresh rendering of `text` in the scheme's colours.
    void expectReadoutShows(const std::string& text) const
    {
        const PixelImage shown = grab(*scheme.Readout->window());
        PixelImage expected;
        expected.resize(shown.width, shown.height);
        renderLed(expected, text, 0, false,
                  LedColors{rgbColor(0, 0, 0), rgbColor(0, 255, 0), rgbColor(0, 128, 0)});
        EXPECT_EQ(shown.pixels, expected.pixels) << "readout should show " << text;
    }

    TConversionScheme scheme;
    std::vector<std::string> boxes;

private:
    MessageBoxHook previousHook_;
};

TEST_F(Tool, StartsEmptyWithTheReadoutsInitialText)
{
    EXPECT_EQ(inputText(), "");
    EXPECT_EQ(resultText(), noResult);
    EXPECT_EQ(memoText(), "");
    expectReadoutShows(std::string(19, '-'));
}

struct Entry
{
    const char* keys;
    const char* result;
};

TEST_F(Tool, EveryKeystrokeConverts)
{
    const Entry entries[] = {
        {"20", "0.000000499999999502977"},
        {"0.5", "0.0000000529626862575483"},
        {"100", "0.00499999997514887"},
        {"1e2", "0.00499999997514887"},
        {"120.5", "0.0529626859416643"},
        {"0.0000001", "0.0000000500000005756463"},
        {"5E3", nullptr}, // like 5000, below
    };
    std::string like5000;
    for (const Entry& e : entries) {
        type("~");
        type(e.keys);
        EXPECT_EQ(inputText(), e.keys);
        const std::string expected = e.result ? e.result : resultText();
        if (!e.result) {
            type("~5000");
            like5000 = resultText();
            type("~");
            type(e.keys);
            EXPECT_EQ(resultText(), like5000);
        }
        EXPECT_EQ(resultText(), expected) << e.keys;
        EXPECT_EQ(memoText(), "") << e.keys;
        expectReadoutShows(expected);
    }
}

struct Case
{
    const char* name;
    const char* keys;       // typed after "20"; every step on the way counts
    const char* inputAfter; // the input box afterwards
    int caretAfter;
    int warningLines; // lines in the memo afterwards
};

// Every row starts from "20" converted; the result must stay that of "20".
TEST_F(Tool, EntriesThatAreNotConverted)
{
    const Case cases[] = {
        {"zero", "~0", "0", 1, 1},
        {"minus zero", "~-0", "-0", 2, 1},
        {"negative", "~-5", "-5", 2, 1},
        {"below the threshold", "~0.00000009", "0.00000009", 10, 10},
        {"each change below it warns again", "~-55", "-55", 3, 2},
        {"unfinished minus", "~-", "-", 1, 0},
        {"unfinished exponent", "e-", "20e-", 4, 0},
        {"emptied", "~#", "0", 0, 0},
        {"letter", "x", "20", 2, 0},
        {"comma", ",", "20", 2, 0},
        {"second point", "..", "20.", 3, 0},
        {"leading blank", "^ ", "20", 0, 0}, // the caret stays where Home put it
        {"enter", "\n", "20", 2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        type("~20");
        ASSERT_EQ(resultText(), "0.000000499999999502977");
        type(c.keys);
        EXPECT_EQ(inputText(), c.inputAfter);
        EXPECT_EQ(inputCaret(), c.caretAfter);
        EXPECT_EQ(resultText(), "0.000000499999999502977");
        expectReadoutShows("0.000000499999999502977");
        // One line per change: each of the ten steps of "0.00000009" reads below the threshold.
        EXPECT_EQ(memoText(), vibroconv::warningLines(c.warningLines));
    }
    EXPECT_TRUE(boxes.empty());
}

// Keys as a person presses them, through the window layer's key input: characters are
// typed, a name in braces is that key ({Home}, {End}, {Left}, {Right}, {Shift+Left},
// {Shift+Right}, {Ctrl+A}, {Ctrl+V}).
void press(TControl& box, const std::string& keys)
{
    static const struct
    {
        const char* name;
        Key key;
        unsigned modifiers;
    } named[] = {{"Home", Key::home, 0},
                 {"End", Key::end, 0},
                 {"Left", Key::left, 0},
                 {"Right", Key::right, 0},
                 {"Shift+Left", Key::left, keyShift},
                 {"Shift+Right", Key::right, keyShift}};
    std::size_t at = 0;
    while (at < keys.size()) {
        if (keys[at] != '{') {
            const std::size_t next = std::min(keys.find('{', at), keys.size());
            typeText(box, std::string_view(keys).substr(at, next - at));
            at = next;
            continue;
        }
        const std::size_t end = keys.find('}', at);
        const std::string name = keys.substr(at + 1, end - at - 1);
        at = end + 1;
        if (name == "Ctrl+A" || name == "Ctrl+V") {
            pressLetter(box, name.back(), keyControl);
            continue;
        }
        bool found = false;
        for (const auto& n : named) {
            if (name == n.name) {
                pressKey(box, n.key, n.modifiers);
                found = true;
            }
        }
        ASSERT_TRUE(found) << name;
    }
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
    TControl& box = *scheme.InputEdit->window();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        setClipboardText(c.clipboard);
        press(box, c.refused);
        EXPECT_EQ(inputCaret(), c.caretAfter);
        press(box, c.then);
        EXPECT_EQ(inputText(), c.inputAfter);
        EXPECT_EQ(resultText(), c.result);
    }
    setClipboardText({});
    EXPECT_TRUE(boxes.empty());
}

TEST_F(Tool, WarningsAccumulateUntilTheNextComputedEntry)
{
    type("-");
    EXPECT_EQ(memoText(), "");
    type("5");
    type("5");
    type("5");
    EXPECT_EQ(memoText(), vibroconv::warningLines(3));
    EXPECT_EQ(resultText(), noResult);
    type("~20");
    EXPECT_EQ(memoText(), "");
    EXPECT_EQ(resultText(), "0.000000499999999502977");
}

// The memo's visible area is less than one line high: scrolling it to a later line and
// adding lines afterwards must still show text.
TEST_F(Tool, WarningMemoStaysReadableAfterTheUserScrolledIt)
{
    const struct
    {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    } scrolls[] = {{Qt::Key_Down, Qt::NoModifier}, {Qt::Key_End, Qt::ControlModifier}};
    for (const auto& scroll : scrolls) {
        type("~20~-55");
        ASSERT_EQ(memoText(), vibroconv::warningLines(2));
        EXPECT_GT(memoInk(), 0);
        QTest::mouseClick(memo()->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
        QTest::keyClick(memo(), scroll.key, scroll.modifiers);
        EXPECT_GT(memoInk(), 0) << "after scrolling with key " << scroll.key;
        QTest::mouseClick(input(), Qt::LeftButton);
        QTest::keyClick(input(), Qt::Key_End);
        type("5");
        EXPECT_EQ(memoText(), vibroconv::warningLines(3));
        EXPECT_GT(memoInk(), 0) << "a new warning after scrolling with key " << scroll.key;
        type("~20"); // computed: the memo is emptied
        EXPECT_EQ(memoText(), "");
        type("~-5");
        EXPECT_GT(memoInk(), 0) << "the next warning after scrolling with key " << scroll.key;
    }
}

// The wheel scrolls the memo one line a notch, both ways, within its lines; a wheel that
// turns in finer steps scrolls once its steps add up to a notch.
TEST_F(Tool, WheelScrollsTheMemoOneLineANotch)
{
    type("~-555");
    ASSERT_EQ(memoText(), vibroconv::warningLines(3));
    const auto turn = [this](int delta) {
        const QPointF at(10, 10);
        QWheelEvent wheel(at, memo()->viewport()->mapToGlobal(at), QPoint(), QPoint(0, delta),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(memo()->viewport(), &wheel);
        EXPECT_GT(memoInk(), 0) << "after a turn by " << delta;
        return memo()->verticalScrollBar()->value();
    };
    const struct
    {
        int delta; // eighths of a degree; 120 a notch, negative towards the user (down)
        int firstLine;
    } turns[] = {{-120, 1}, {-120, 2}, {-120, 2}, {120, 1}, {-60, 1}, {-60, 2}, {240, 0}, {120, 0}};
    for (const auto& t : turns)
        EXPECT_EQ(turn(t.delta), t.firstLine) << t.delta;
}

// Without scroll bars the memo keeps its view while the user types into it, even past its
// last visible line.
TEST_F(Tool, WarningMemoDoesNotScrollDownWhileTheUserTypes)
{
    type("-5");
    ASSERT_EQ(memoText(), vibroconv::warningLines(1));
    QTest::mouseClick(memo()->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    QTest::keyClick(memo(), Qt::Key_End, Qt::ControlModifier);
    QTest::keyClicks(memo(), QString(60, QLatin1Char('x'))); // wraps to new lines
    QTest::keyClick(memo(), Qt::Key_Return);
    QTest::keyClicks(memo(), QStringLiteral("abc"));
    EXPECT_EQ(memoText(), vibroconv::warningLines(1) + std::string(60, 'x') + "\r\nabc");
    EXPECT_EQ(memo()->verticalScrollBar()->value(), 0);
}

// What a screen reader announces: the window by its caption, the boxes by their labels,
// the readout by its label and with the text it shows, through the text interface. (The
// offscreen platform has no accessibility bridge, so the readout's change events are
// heard through AT-SPI, by atspi-readout.py, on an X display.)
TEST_F(Tool, AssistiveTechnologyReadsNamesAndTheReadoutsText)
{
    const auto accessible = [this](const TKWin& component) {
        return QAccessible::queryAccessibleInterface(widgetOf(*component.window()));
    };
    QAccessibleInterface* window = accessible(*scheme.MainWindow);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->role(), QAccessible::Window);
    EXPECT_EQ(window->text(QAccessible::Name),
              QStringLiteral("перевод виброскорости из  дБ в м/с"));
    const struct
    {
        const TKWin* component;
        QString name;
    } named[] = {
        {scheme.InputEdit.get(), QStringLiteral("Введите виброскорость в дБ")},
        {scheme.ResultEdit.get(), QStringLiteral("Значение виброскорости в м/с")},
        {scheme.Readout.get(), QStringLiteral("Значение виброскорости в м/с")},
        {scheme.MessageMemo.get(), QStringLiteral("Предупреждения")},
    };
    for (const auto& n : named) {
        QAccessibleInterface* a = accessible(*n.component);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->text(QAccessible::Name), n.name);
    }

    QAccessibleInterface* readout = accessible(*scheme.Readout);
    EXPECT_EQ(readout->role(), QAccessible::StaticText);
    QAccessibleTextInterface* text = readout->textInterface();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text(0, text->characterCount()), QString(19, QLatin1Char('-')));
    EXPECT_EQ(readout->text(QAccessible::Value), QString(19, QLatin1Char('-')));

    type("20");

    const QString result = QStringLiteral("0.000000499999999502977");
    EXPECT_EQ(text->text(0, text->characterCount()), result);
    EXPECT_EQ(text->text(2, 5), QStringLiteral("000"));
    EXPECT_EQ(readout->text(QAccessible::Value), result);
    EXPECT_EQ(accessible(*scheme.ResultEdit)->text(QAccessible::Value), result);
}

TEST_F(Tool, AnOverflowingResultIsTheFormulasCalculationError)
{
    type("700");
    const std::string before = resultText();
    type("0"); // 7000 dB
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].rfind(flowkit::errorCaption, 0), 0u) << boxes[0];
    EXPECT_EQ(resultText(), before);
    type("\b"); // back to 700: the tool goes on working
    EXPECT_EQ(resultText(), before);
    EXPECT_EQ(boxes.size(), 1u);
}

TEST_F(Tool, PastedTextIsRepairedOrShown)
{
    const QString pastes[] = {
        QStringLiteral("abc"),
        QStringLiteral("1e400"),
        QString(1 << 20, QLatin1Char('9')),
        QStringLiteral("\u4e2d\u6587"),
        QStringLiteral("\U0001F600"),
        QStringLiteral("1\t2\x01\n3"),
    };
    QLineEdit* result = qobject_cast<QLineEdit*>(widgetOf(*scheme.ResultEdit->window()));
    for (const QString& paste : pastes) {
        type("~20");
        QApplication::clipboard()->setText(paste);
        QTest::keyClick(input(), Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(inputText(), "20");
        EXPECT_EQ(resultText(), "0.000000499999999502977");
        // The result box takes anything; its changes start nothing.
        QTest::keyClick(result, Qt::Key_V, Qt::ControlModifier);
    }
    type("~100");
    EXPECT_EQ(resultText(), "0.00499999997514887");
    EXPECT_TRUE(boxes.empty());
}

TEST_F(Tool, KeyboardNavigationWrapsOverTheThreeBoxes)
{
    QWidget* in = input();
    QWidget* memo = widgetOf(*scheme.MessageMemo->window());
    QWidget* out = widgetOf(*scheme.ResultEdit->window());
    struct Step
    {
        QWidget* from;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        QWidget* to;
    };
    const Step steps[] = {
        {in, Qt::Key_Tab, Qt::NoModifier, memo},    {memo, Qt::Key_Tab, Qt::NoModifier, out},
        {out, Qt::Key_Tab, Qt::NoModifier, in},     {in, Qt::Key_Backtab, Qt::ShiftModifier, out},
        {in, Qt::Key_Down, Qt::NoModifier, memo},   {in, Qt::Key_PageDown, Qt::NoModifier, memo},
        {out, Qt::Key_Up, Qt::NoModifier, memo},    {in, Qt::Key_PageUp, Qt::NoModifier, out},
        {memo, Qt::Key_Down, Qt::NoModifier, memo}, // the memo keeps its arrow keys
    };
    for (const Step& s : steps) {
        s.from->setFocus();
        ASSERT_TRUE(s.from->hasFocus());
        QTest::keyClick(s.from, s.key, s.modifiers);
        EXPECT_TRUE(s.to->hasFocus()) << int(s.key);
    }
}

} // namespace
