// The whole tool on Qt, where Qt has its own: the memo's scrolling by keys and the wheel,
// what Qt's accessibility tells, and pasted characters beyond Windows-1251 (the rest of
// the tool's behaviour: ToolTest.cpp, on both window systems).
#include "app/Program.h"
#include "app/TConversionScheme.h"
#include "tests/app/WarningLines.h"
#include "tests/support/Grab.h"
#include "tests/support/RecordedBoxes.h"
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

// The program as it runs: the scheme built, the start step taken, the window shown and
// active. Message boxes are recorded instead of shown.
class QtTool : public ::testing::Test
{
protected:
    void SetUp() override
    {
        vibroconv::startStep();
        ASSERT_TRUE(activate(scheme.MainWindow->form()));
        input()->setFocus();
    }
    void TearDown() override
    {
        scheme.MainWindow->form().close();
        TApplication::instance()->processMessages();
    }

    QLineEdit* input() const
    {
        return qobject_cast<QLineEdit*>(widgetOf(*scheme.InputEdit->window()));
    }

    // Types keys into the input box: '~' Ctrl+A (the whole text selected, so the next key
    // replaces it); everything else as typed.
    void type(const std::string& keys)
    {
        for (char c : keys) {
            if (c == '~')
                QTest::keyClick(input(), Qt::Key_A, Qt::ControlModifier);
            else
                QTest::keyClick(input(), c);
        }
    }

    std::string inputText() const { return scheme.InputEdit->edit().text(); }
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

    RecordedBoxes recorded;
    TConversionScheme scheme;
};

// The memo's visible area is less than one line high: scrolling it to a later line and
// adding lines afterwards must still show text.
TEST_F(QtTool, WarningMemoStaysReadableAfterTheUserScrolledIt)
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
TEST_F(QtTool, WheelScrollsTheMemoOneLineANotch)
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
TEST_F(QtTool, WarningMemoDoesNotScrollDownWhileTheUserTypes)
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
TEST_F(QtTool, AssistiveTechnologyReadsNamesAndTheReadoutsText)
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

TEST_F(QtTool, PastedCharactersBeyondWindows1251AreRepaired)
{
    const QString pastes[] = {
        QStringLiteral("\u4e2d\u6587"),
        QStringLiteral("\U0001F600"),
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
    EXPECT_TRUE(recorded.boxes.empty());
}

} // namespace
