// A monkey at the keyboard of the whole tool on the offscreen platform: random key
// presses, clicks, selections and pastes into the real window, with what the user must
// see checked after every event against a model of the conversion road:
// - the entry box holds a number text, an unfinished number, "0" (emptied) or, after a
//   text that cannot become a number, its last valid text with that text's caret, or,
//   when the user has moved the caret since, with the caret where it stood just before;
// - the readout shows the text of the last computed result, and so does the result box
//   unless the user has typed into it since;
// - the memo gains one warning line for every entry below the threshold and is emptied
//   by every computed entry; an entry whose result overflows is answered by exactly one
//   message box.
//
// VIBROCONV_MONKEY_SEED chooses the seed (fixed by default, so that a run can be
// repeated); VIBROCONV_MONKEY_EVENTS the number of events. A failure names the seed,
// the event and the events before it.
#include "app/Program.h"
#include "app/TConversionScheme.h"
#include "conversion/ConversionSettings.h"
#include "conversion/EntryConverter.h"
#include "core/Cp1251.h"
#include "core/NumberEntry.h"
#include "core/TextNumbers.h"
#include "tests/support/RecordedBoxes.h"
#include "tests/support/WindowTesting.h"
#include "tests/support/qt/Widget.h"
#include "win/TApplication.h"
#include "win/TEdit.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QTest>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <iterator>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

using namespace flowkit;
using vibroconv::TConversionScheme;

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr long defaultEvents = 10000; // the sanitizers make each event several times slower
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr long defaultEvents = 10000;
#else
constexpr long defaultEvents = 100000;
#endif
#else
constexpr long defaultEvents = 100000;
#endif
constexpr std::uint64_t defaultSeed = 20261212;

std::uint64_t envNumber(const char* name, std::uint64_t fallback)
{
    const char* value = std::getenv(name);
    return value && *value ? std::strtoull(value, nullptr, 0) : fallback;
}

// The last line of a memo text whose lines are separated by "\r\n".
std::string lastLine(const std::string& text)
{
    const std::size_t at = text.rfind("\r\n");
    return at == std::string::npos ? text : text.substr(at + 2);
}

class Monkey : public ::testing::Test
{
protected:
    void SetUp() override
    {
        vibroconv::startStep();
        ASSERT_TRUE(activate(scheme.MainWindow->form()));
        input = qobject_cast<QLineEdit*>(widgetOf(*scheme.InputEdit->window()));
        memo = widgetOf(*scheme.MessageMemo->window());
        result = qobject_cast<QLineEdit*>(widgetOf(*scheme.ResultEdit->window()));
        ASSERT_TRUE(input && memo && result);
        input->setFocus();
        // Every change the user makes to the entry box, with the caret at that moment;
        // the repairs the box makes itself are the program's and are not reported here.
        QObject::connect(input, &QLineEdit::textEdited, input, [this](const QString& text) {
            edits.push_back({toCp1251(text), scheme.InputEdit->edit().selStart()});
        });
        QObject::connect(result, &QLineEdit::textEdited, result,
                         [this](const QString&) { resultTypedInto = true; });
    }
    void TearDown() override
    {
        scheme.MainWindow->form().close();
        TApplication::instance()->processMessages();
    }

    struct Edit
    {
        std::string text;
        int caret;
    };

    RecordedBoxes recorded;
    TConversionScheme scheme;
    QLineEdit* input = nullptr;
    QWidget* memo = nullptr;
    QLineEdit* result = nullptr;
    std::vector<Edit> edits;
    bool resultTypedInto = false;
};

// Chooses and sends the events; describes each for the failure report.
class EventSource
{
public:
    EventSource(std::uint64_t seed, QWidget* input) : random_(seed), input_(input) {}

    // Sends one event to the widget with the focus (the entry box when none has it) and
    // returns what it was.
    std::string send()
    {
        selectedAllFirst_ = false;
        QWidget* target = QApplication::focusWidget();
        if (!target) {
            input_->setFocus();
            target = input_;
        }
        const int kind = pick(100);
        if (kind < 30)
            return typeText(target, entryCharacter());
        if (kind < 36)
            return typeText(target, otherCharacter());
        if (kind < 46)
            return key(target, pick(2) ? Qt::Key_Backspace : Qt::Key_Delete);
        if (kind < 58)
            return moveKey(target);
        if (kind < 62)
            return key(target, pick(2) ? Qt::Key_Tab : Qt::Key_Backtab,
                       pick(2) ? Qt::NoModifier : Qt::ShiftModifier);
        if (kind < 64)
            return key(target, pick(2) ? Qt::Key_Return : Qt::Key_Enter);
        if (kind < 70)
            return shortcut(target);
        if (kind < 76)
            return click();
        if (kind < 82)
            return paste(target);
        if (kind < 84)
            return highEntry(target);
        if (kind < 88)
            return freshEntry(target);
        return typeText(target, QString(QChar('0' + pick(10))));
    }

    // Whether the last event was Ctrl+A followed by typing.
    bool selectedAllFirst() const { return selectedAllFirst_; }

private:
    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }

    static std::string describe(const QString& s)
    {
        std::string text = toCp1251(s);
        if (text.size() > 40)
            text = text.substr(0, 40) + "... (" + std::to_string(s.size()) + " characters)";
        return text;
    }
    static std::string name(QWidget* target) { return target->metaObject()->className(); }

    QString entryCharacter()
    {
        static const char characters[] = "0123456789+-.eE";
        return QString(QChar(characters[pick(sizeof characters - 1)]));
    }
    QString otherCharacter()
    {
        switch (pick(4)) {
        case 0:
            return QString(QChar('a' + pick(26)));
        case 1:
            return QString(QChar(0x410 + pick(64))); // А ... я
        case 2:
            return QString(QChar(u",; /*x"[pick(6)]));
        default:
            return QString(QChar(pick(2) ? 0x401 : 0x451)); // Ё ё
        }
    }

    std::string typeText(QWidget* target, const QString& c)
    {
        QTest::sendKeyEvent(QTest::Click, target, Qt::Key(c.at(0).toUpper().unicode()), c,
                            Qt::NoModifier);
        return "type '" + describe(c) + "' into " + name(target);
    }
    std::string key(QWidget* target, Qt::Key code, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(target, code, modifiers);
        return "key " + QKeySequence(QKeyCombination(modifiers, code)).toString().toStdString() +
               " into " + name(target);
    }
    std::string moveKey(QWidget* target)
    {
        static const Qt::Key keys[] = {Qt::Key_Left,   Qt::Key_Right,   Qt::Key_Home,
                                       Qt::Key_End,    Qt::Key_Up,      Qt::Key_Down,
                                       Qt::Key_PageUp, Qt::Key_PageDown};
        Qt::KeyboardModifiers modifiers;
        if (pick(3) == 0)
            modifiers |= Qt::ShiftModifier; // a selection
        if (pick(6) == 0)
            modifiers |= Qt::ControlModifier;
        return key(target, keys[pick(std::size(keys))], modifiers);
    }
    std::string shortcut(QWidget* target)
    {
        static const struct
        {
            Qt::Key code;
            Qt::KeyboardModifiers modifiers;
        } shortcuts[] = {
            {Qt::Key_A, Qt::ControlModifier},      {Qt::Key_Z, Qt::ControlModifier},
            {Qt::Key_Y, Qt::ControlModifier},      {Qt::Key_X, Qt::ControlModifier},
            {Qt::Key_C, Qt::ControlModifier},      {Qt::Key_Backspace, Qt::ControlModifier},
            {Qt::Key_Delete, Qt::ControlModifier}, {Qt::Key_Insert, Qt::ShiftModifier},
        };
        const auto& s = shortcuts[pick(std::size(shortcuts))];
        return key(target, s.code, s.modifiers);
    }
    // A click into the entry box, which takes the focus and puts the caret; with Shift a
    // selection, or a double click that selects a word.
    std::string click()
    {
        const QPoint at(pick(input_->width()), pick(input_->height()));
        if (pick(4) == 0) {
            QTest::mouseDClick(input_, Qt::LeftButton, Qt::NoModifier, at);
            return "double click into the entry box";
        }
        const Qt::KeyboardModifiers modifiers = pick(3) ? Qt::NoModifier : Qt::ShiftModifier;
        QTest::mouseClick(input_, Qt::LeftButton, modifiers, at);
        return "click into the entry box";
    }
    // Up to 10 kB: a number, digits, or anything.
    std::string paste(QWidget* target)
    {
        const int length = pick(4) ? 1 + pick(12) : 1 + pick(10240);
        QString text;
        switch (pick(4)) {
        case 0:
            text = QString::number(std::uniform_real_distribution<double>(-8000, 8000)(random_),
                                   'g', 1 + pick(17));
            break;
        case 1:
            for (int i = 0; i < length; ++i)
                text += entryCharacter();
            break;
        case 2:
            text = QString(length, QChar('0' + pick(10)));
            break;
        default:
            for (int i = 0; i < length; ++i)
                text +=
                    pick(4)
                        ? otherCharacter()
                        : QChar(char16_t(std::uniform_int_distribution<int>(1, 0xD7FF)(random_)));
        }
        QApplication::clipboard()->setText(text);
        QTest::keyClick(target, Qt::Key_V, Qt::ControlModifier);
        return "paste '" + describe(text) + "' into " + name(target);
    }
    // An entry whose result overflows (above about 6165 dB): the whole text replaced.
    std::string highEntry(QWidget* target)
    {
        const QString text = QString::number(6166 + pick(4000));
        QTest::keyClick(target, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(target, text);
        selectedAllFirst_ = true;
        return "select all and type " + text.toStdString() + " into " + name(target);
    }

    // A short entry in place of the whole text: a level, a negative one, or the start of one.
    std::string freshEntry(QWidget* target)
    {
        static const char* const entries[] = {"20",        "-55",        "0",     "-0",
                                              "0.0000001", "0.00000009", "120.5", "1e2",
                                              "5E3",       "-",          "5e-",   "."};
        const QString text = QString::fromLatin1(entries[pick(std::size(entries))]);
        QTest::keyClick(target, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(target, text);
        selectedAllFirst_ = true;
        return "select all and type " + text.toStdString() + " into " + name(target);
    }

    std::mt19937_64 random_;
    QWidget* input_;
    bool selectedAllFirst_ = false;
};

TEST_F(Monkey, RandomEventsKeepTheWindowConsistent)
{
    const std::uint64_t seed = envNumber("VIBROCONV_MONKEY_SEED", defaultSeed);
    const long count = long(envNumber("VIBROCONV_MONKEY_EVENTS", defaultEvents));
    EventSource events(seed, input);
    vibroconv::EntryConverter converter(vibroconv::Direction::toVelocity);
    const std::string warning = utf8ToCp1251(vibroconv::warningText);

    // The model: what the window must show.
    std::string lastValid = scheme.InputEdit->edit().text();
    int lastValidCaret = 0;
    bool caretMoved = false;
    int caretAfterSend = 0;
    std::string memoText = scheme.MessageMemo->memo().text();
    std::string shown = scheme.Readout->shownText(); // the readout, and the result box
    std::string resultText = scheme.ResultEdit->edit().text();
    std::size_t expectedBoxes = 0;
    std::deque<std::string> recent;
    long computed = 0, warned = 0, repaired = 0;

    for (long n = 1; n <= count; ++n) {
        edits.clear();
        resultTypedInto = false;
        QWidget* target = QApplication::focusWidget();
        const int caretBeforeSend = scheme.InputEdit->edit().selStart();
        const std::string memoBefore = scheme.MessageMemo->memo().text();
        recent.push_back(events.send());
        if (recent.size() > 12)
            recent.pop_front();
        if (n % 64 == 0)
            QApplication::processEvents(); // painting, layout and posted events now and then

        // The user's own typing into the memo or the result box is taken as it is.
        if (target == memo && scheme.MessageMemo->memo().text() != memoBefore)
            memoText = scheme.MessageMemo->memo().text();
        if (resultTypedInto)
            resultText = scheme.ResultEdit->edit().text();

        // Each change of the entry box, through the road.
        std::string entryText = scheme.InputEdit->edit().text();
        int entryCaret = scheme.InputEdit->edit().caretPos();
        // The user's moves of the caret: between events, by an event that changed nothing
        // in the box, and by the Ctrl+A that starts a whole new entry.
        const bool selectAll = events.selectedAllFirst() && (!target || target == input);
        if (caretBeforeSend != caretAfterSend ||
            (edits.empty() && scheme.InputEdit->edit().selStart() != caretBeforeSend) ||
            (selectAll && caretBeforeSend != 0))
            caretMoved = true;
        int caretBeforeEdit = selectAll ? 0 : caretBeforeSend;
        for (const Edit& e : edits) {
            const EntryReading reading = readEntry(e.text);
            switch (reading.kind) {
            case EntryKind::number:
                lastValid = e.text;
                lastValidCaret = e.caret;
                caretMoved = false;
                entryText = e.text;
                entryCaret = -1;
                if (reading.value < vibroconv::entryThreshold) {
                    if (!memoText.empty() && !lastLine(memoText).empty())
                        memoText += "\r\n";
                    memoText += warning;
                    ++warned;
                    break;
                }
                memoText.clear();
                ++computed;
                if (const vibroconv::Conversion c = converter.convert(e.text); c.ok()) {
                    shown = realToText(c.value);
                    resultText = shown;
                } else {
                    ++expectedBoxes;
                }
                break;
            case EntryKind::unfinished:
                entryText = e.text;
                entryCaret = -1;
                break;
            case EntryKind::empty:
                lastValid = "0";
                entryText = "0";
                entryCaret = 0;
                break;
            case EntryKind::invalid:
                ++repaired;
                // The caret goes back where it was with the last valid text (an emptied
                // box's "0" keeps the caret of the number before it), or where it stood
                // before this change when the user has moved it since; within the text.
                entryText = lastValid;
                entryCaret =
                    std::min(caretMoved ? caretBeforeEdit : lastValidCaret, int(lastValid.size()));
                break;
            }
            caretBeforeEdit = entryCaret >= 0 ? entryCaret : e.caret;
        }

        const std::string inputNow = scheme.InputEdit->edit().text();
        const EntryKind kindNow = readEntry(inputNow).kind;
        std::string problem;
        if (kindNow != EntryKind::number && kindNow != EntryKind::unfinished &&
            inputNow != lastValid)
            problem = "the entry box holds a text that cannot become a number";
        else if (!edits.empty() && inputNow != entryText)
            problem = "the entry box shows '" + inputNow + "', expected '" + entryText + "'";
        else if (!edits.empty() && entryCaret >= 0 &&
                 scheme.InputEdit->edit().caretPos() != entryCaret)
            problem = "the caret is at " + std::to_string(scheme.InputEdit->edit().caretPos()) +
                      " after the repair, expected " + std::to_string(entryCaret);
        else if (scheme.Readout->shownText() != shown)
            problem =
                "the readout shows '" + scheme.Readout->shownText() + "', expected '" + shown + "'";
        else if (scheme.ResultEdit->edit().text() != resultText)
            problem = "the result box shows '" + scheme.ResultEdit->edit().text() +
                      "', expected '" + resultText + "'";
        else if (scheme.MessageMemo->memo().text() != memoText)
            problem = "the memo holds '" + scheme.MessageMemo->memo().text() + "', expected '" +
                      memoText + "'";
        else if (recorded.boxes.size() != expectedBoxes)
            problem = std::to_string(recorded.boxes.size()) + " message boxes, expected " +
                      std::to_string(expectedBoxes);
        caretAfterSend = scheme.InputEdit->edit().selStart();
        if (!problem.empty()) {
            std::ostringstream report;
            report << "seed " << seed << " (VIBROCONV_MONKEY_SEED=" << seed << "), event " << n
                   << ": " << problem << "\nthe last events, the failing one last:";
            for (const std::string& r : recent)
                report << "\n  " << r;
            FAIL() << cp1251ToUtf8(report.str());
        }
    }
    std::printf("monkey: %ld events, seed %llu: %ld entries computed (%zu of them overflowing), "
                "%ld warned, %ld repaired\n",
                count, static_cast<unsigned long long>(seed), computed, recorded.boxes.size(),
                warned, repaired);
}

} // namespace
