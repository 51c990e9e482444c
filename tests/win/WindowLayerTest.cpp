// The window layer through its own interface, alike on every window system: the change
// reports of the boxes, their caret and limits, keyboard navigation, resizing, painting
// and the controls' life. Keys reach the controls as the keyboard sends them (KeyInput).
#include "tests/support/Grab.h"
#include "tests/support/KeyInput.h"
#include "tests/support/WindowTesting.h"
#include "win/TEdit.h"
#include "win/TForm.h"
#include "win/TImageControl.h"
#include "win/TMemo.h"
#include "win/TStaticText.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

using namespace flowkit;

TEST(EditBox, ReportsEveryChangeOnceTheProgramsOwnIncluded)
{
    TForm form;
    TEdit edit(&form);
    ChangeLog log(edit);

    edit.setText("abc");
    edit.setText("abc"); // the same text again is still a change the program made
    edit.setText("");
    EXPECT_EQ(log.texts, (std::vector<std::string>{"abc", "abc", ""}));

    log.texts.clear();
    typeText(edit, "de");
    pressKey(edit, Key::home);
    pressKey(edit, Key::backspace); // nothing to delete: no change
    pressKey(edit, Key::deleteKey);
    EXPECT_EQ(log.texts, (std::vector<std::string>{"d", "de", "e"}));
}

TEST(EditBox, ReportIsNestedInsideSetTextAndMayChangeTheTextAgain)
{
    TForm form;
    TEdit edit(&form);
    std::vector<std::string> seen;
    int depth = 0;
    edit.onChange = [&] {
        seen.push_back(edit.text() + "@" + std::to_string(depth));
        if (edit.text() == "x") { // a repair, as a number box makes one
            ++depth;
            edit.setText("0");
            --depth;
        }
    };
    edit.setText("x");
    EXPECT_EQ(seen, (std::vector<std::string>{"x@0", "0@1"}));
    EXPECT_EQ(edit.text(), "0");

    // A user's change, repaired from inside its own report.
    edit.setText("");
    seen.clear();
    typeText(edit, "x");
    EXPECT_EQ(seen, (std::vector<std::string>{"x@0", "0@1"}));
    EXPECT_EQ(edit.text(), "0");
}

TEST(EditBox, CaretSelectionAndLimits)
{
    TForm form;
    TEdit edit(&form);
    edit.setText("12345");
    EXPECT_EQ(edit.caretPos(), 0); // setting the text puts the caret at the start
    edit.setSelection(1, 2);
    EXPECT_EQ(edit.selStart(), 1);
    EXPECT_EQ(edit.selLength(), 2);
    edit.setCaretPos(3);
    EXPECT_EQ(edit.selStart(), 3);
    EXPECT_EQ(edit.selLength(), 0);
    edit.setSelection(100, 5);
    EXPECT_EQ(edit.caretPos(), 5);
    edit.setSelection(-4, -1);
    EXPECT_EQ(edit.caretPos(), 0);

    edit.setMaxLength(3);
    edit.setText("abcdef");
    EXPECT_EQ(edit.text(), "abc");
    typeText(edit, "g"); // the box is full: refused
    EXPECT_EQ(edit.text(), "abc");
    edit.setMaxLength(0);
    edit.setText(std::string(40000, 'z'));
    EXPECT_EQ(edit.text().size(), 32767u);

    edit.setReadOnly(true);
    edit.setText("r");
    typeText(edit, "typed");
    EXPECT_EQ(edit.text(), "r");
}

// What the box tells its owner about the caret: the user's moves, and during a change
// report where the caret stood before the key that made the change.
TEST(EditBox, TellsOfTheUsersCaretMovesAndWhereTheCaretStoodBeforeAChange)
{
    TForm form;
    TEdit edit(&form);
    std::vector<std::string> seen;
    edit.onCaretMove = [&] { seen.push_back("move to " + std::to_string(edit.caretPos())); };
    edit.onChange = [&] {
        seen.push_back(edit.text() + " from " + std::to_string(edit.caretBeforeChange()));
    };
    typeText(edit, "12");
    pressKey(edit, Key::home);
    pressKey(edit, Key::home); // already there: no move
    typeText(edit, "3");
    pressKey(edit, Key::end, keyShift); // the selection starts at the caret: no move
    setClipboardText("45");
    pressLetter(edit, 'V', keyControl); // over the selection "12"
    pressKey(edit, Key::left);
    edit.setCaretPos(0); // the program's own moves are not the user's
    EXPECT_EQ(seen, (std::vector<std::string>{"1 from 0", "12 from 1", "move to 0", "312 from 0",
                                              "345 from 1", "move to 2"}));
    setClipboardText({});

    // Between changes, where the user's last key left the caret: the program's own moves
    // and texts leave it where it was.
    seen.clear();
    edit.setText("45");
    edit.setCaretPos(0);
    EXPECT_EQ(edit.caretBeforeChange(), 2);
    pressKey(edit, Key::right);
    EXPECT_EQ(edit.caretBeforeChange(), 1);
    typeText(edit, "x");
    EXPECT_EQ(edit.text(), "4x5");
    EXPECT_EQ(seen, (std::vector<std::string>{"45 from 2", "move to 1", "4x5 from 1"}));
}

TEST(KeyInput, KeysReachTheBoxAsTheKeyboardsDo)
{
    TForm form;
    TEdit edit(&form);
    typeText(edit, "ab\xE6"); // 'ж' in Windows-1251
    EXPECT_EQ(edit.text(), "ab\xE6");
    pressKey(edit, Key::backspace);
    EXPECT_EQ(edit.text(), "ab");
    pressKey(edit, Key::home);
    pressKey(edit, Key::end, keyShift);
    EXPECT_EQ(edit.selLength(), 2);
    pressLetter(edit, 'C', keyControl);
    // The box undoes its last edit (joined with the edits just before it at the same
    // place, as Windows' edit control does): a fresh text has none.
    edit.setText("ab");
    edit.setCaretPos(2);
    pressLetter(edit, 'V', keyControl);
    EXPECT_EQ(edit.text(), "abab");
    pressLetter(edit, 'Z', keyControl);
    EXPECT_EQ(edit.text(), "ab");
    pressLetter(edit, 'A', keyControl);
    EXPECT_EQ(edit.selLength(), 2);
    pressKey(edit, Key::end);
    setClipboardText("\xC0");
    pressKey(edit, Key::insert, keyShift);
    EXPECT_EQ(edit.text(), "ab\xC0");
    setClipboardText({});
    pressLetter(edit, 'V', keyControl);
    EXPECT_EQ(edit.text(), "ab\xC0");
}

// What both kinds of box share: read-only refuses typing, and the change report of
// setText comes even for the same text.
TEST(EditBoxes, ReadOnlyAndChangeReportsAlikeInBothKinds)
{
    TForm form;
    TEdit edit(&form);
    TMemo memo(&form);
    for (TCustomEdit* box : {static_cast<TCustomEdit*>(&edit), static_cast<TCustomEdit*>(&memo)}) {
        box->setBounds(0, 0, 100, 40);
        int reports = 0;
        box->onChange = [&] { ++reports; };
        box->setText("r");
        box->setText("r");
        EXPECT_EQ(reports, 2);
        box->setReadOnly(true);
        EXPECT_TRUE(box->readOnly());
        typeText(*box, "typed");
        EXPECT_EQ(box->text(), "r");
        box->setReadOnly(false);
        EXPECT_FALSE(box->readOnly());
        box->setCaretPos(1);
        typeText(*box, "s");
        EXPECT_EQ(box->text(), "rs");
        EXPECT_EQ(reports, 3);
        box->onChange = nullptr;
    }
}

TEST(MemoBox, LinesAreSeparatedByCrLf)
{
    TForm form;
    TMemo memo(&form);
    memo.setBounds(0, 0, 200, 60);
    ChangeLog log(memo);
    memo.setText("one\r\ntwo\nthree\rfour");
    EXPECT_EQ(memo.text(), "one\r\ntwo\r\nthree\r\nfour");
    EXPECT_EQ(log.texts.size(), 1u);
    memo.setText(memo.text());
    EXPECT_EQ(log.texts.size(), 2u);

    memo.setCaretPos(5); // after "one\r\n"
    EXPECT_EQ(memo.caretPos(), 5);
    memo.setSelection(3, 4); // the line break and "tw"
    EXPECT_EQ(memo.selStart(), 3);
    EXPECT_EQ(memo.selLength(), 4);

    memo.setText("");
    log.texts.clear();
    typeText(memo, "a");
    pressKey(memo, Key::returnKey);
    typeText(memo, "b");
    EXPECT_EQ(log.texts, (std::vector<std::string>{"a", "a\r\n", "a\r\nb"}));
}

// The length limit counts a line break as the two characters it is in the box's text, in
// the program's texts and in what the user types, and never cuts one in half.
TEST(MemoBox, TheLengthLimitCountsALineBreakAsTwoCharacters)
{
    TForm form;
    TMemo memo(&form);
    memo.setBounds(0, 0, 200, 60);
    memo.setMaxLength(5);
    memo.setText("ab\r\ncdef");
    EXPECT_EQ(memo.text(), "ab\r\nc");
    memo.setMaxLength(3);
    memo.setText("ab\r\ncd");
    EXPECT_EQ(memo.text(), "ab");

    memo.setMaxLength(5);
    memo.setText("abc");
    memo.setCaretPos(3);
    pressKey(memo, Key::returnKey);
    EXPECT_EQ(memo.text(), "abc\r\n");
    typeText(memo, "d"); // the box is full
    EXPECT_EQ(memo.text(), "abc\r\n");
}

TEST(StaticText, AutoSizeFollowsTheCaption)
{
    TForm form;
    TStaticText label(&form);
    label.setBounds(20, 15, 157, 17);
    label.setCaption(cp("Введите виброскорость в дБ"));
    EXPECT_EQ(label.width(), 157); // auto-size off: the size stays
    EXPECT_EQ(label.caption(), cp("Введите виброскорость в дБ"));

    label.setAutoSize(true);
    const int fitted = label.width();
    EXPECT_GT(fitted, 50);
    label.setCaption(cp("Введите виброскорость в дБ, и ещё немного"));
    EXPECT_GT(label.width(), fitted);
    EXPECT_EQ(label.left(), 20);
}

TEST(Form, CloseQueryCanKeepItOpen)
{
    TForm form;
    form.show();
    bool allow = false;
    int asked = 0;
    form.onCloseQuery = [&] {
        ++asked;
        return allow;
    };
    form.close();
    EXPECT_TRUE(form.showing());
    allow = true;
    form.close();
    EXPECT_FALSE(form.showing());
    EXPECT_EQ(asked, 2);
}

TEST(Form, ClientSizeIsWhatIsAskedForWhateverTheFrame)
{
    for (const BorderStyle style :
         {BorderStyle::none, BorderStyle::single, BorderStyle::sizeable, BorderStyle::dialog}) {
        SCOPED_TRACE(int(style));
        TForm form;
        form.setBorderStyle(style);
        form.setBounds(30, 40, 100, 100);
        form.setClientSize(320, 200);
        EXPECT_EQ(form.clientWidth(), 320);
        EXPECT_EQ(form.clientHeight(), 200);
        EXPECT_EQ(form.left(), 30);
        EXPECT_EQ(form.top(), 40);
        if (style == BorderStyle::none)
            EXPECT_EQ(form.width(), 320);
        else
            EXPECT_GT(form.height() - 200, form.width() - 320); // the title bar
    }
}

TEST(Control, ResizeIsReportedAtOnceAndOncePerChange)
{
    TForm form;
    TImageControl image(&form);
    std::vector<std::string> sizes;
    image.onResize = [&] {
        sizes.push_back(std::to_string(image.clientWidth()) + "x" +
                        std::to_string(image.clientHeight()));
    };
    image.setBounds(20, 90, 285, 20); // the form is hidden: still reported at once
    image.setBounds(21, 91, 285, 20); // moved only
    image.setLook(Look::sunken);
    EXPECT_EQ(sizes, (std::vector<std::string>{"285x20", "281x16"}));
}

// Each look's edge takes its width from the client area; the outer size stays.
TEST(Look, EdgesAndClientSizes)
{
    TForm form;
    TEdit edit(&form);
    TStaticText label(&form);
    TImageControl image(&form);
    const struct
    {
        TControl* control;
        Look look;
        int clientWidth;
    } cases[] = {
        {&edit, Look::sunken, 96},  {&edit, Look::flat, 98},   {&edit, Look::keep, 96},
        {&label, Look::sunken, 96}, {&label, Look::flat, 100}, {&label, Look::keep, 100},
        {&image, Look::sunken, 96}, {&image, Look::flat, 100}, {&image, Look::keep, 100},
    };
    for (const auto& c : cases) {
        c.control->setBounds(0, 0, 100, 20);
        c.control->setLook(c.look);
        EXPECT_EQ(c.control->clientWidth(), c.clientWidth) << int(c.look);
        EXPECT_EQ(c.control->width(), 100);
    }
}

TEST(ImageControl, PaintCopiesTheImagePixelForPixel)
{
    TForm form;
    TImageControl control(&form);
    control.setBounds(0, 0, 8, 4);
    control.setColor(rgbColor(0, 0, 255));
    PixelImage image{6, 3, std::vector<std::uint32_t>(18)};
    for (int i = 0; i < 18; ++i)
        image.pixels[i] = 0xFF000000u | (0x010203u * i);
    control.setImageSource([&] { return PixelView{6, 3, image.pixels.data()}; });
    const PixelImage shown = grab(control);
    ASSERT_EQ(shown.width, 8);
    ASSERT_EQ(shown.height, 4);
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 8; ++x) {
            const bool inside = x < 6 && y < 3;
            EXPECT_EQ(shown.pixel(x, y), inside ? image.pixel(x, y) : 0xFF0000FFu) << x << "," << y;
        }
    }
    control.setImageSource(nullptr);
    EXPECT_EQ(grab(control).pixel(0, 0), 0xFF0000FFu);
}

TEST(Navigation, TabStopsInCreationOrder)
{
    TForm form;
    form.setBounds(0, 0, 300, 200);
    TEdit first(&form);
    TStaticText label(&form); // not a tab stop
    TMemo memo(&form);
    TEdit last(&form);
    for (TControl* c : std::vector<TControl*>{&first, &memo, &last})
        c->setBounds(0, 0, 50, 20);
    form.setKeyboardNavigation(true);
    ASSERT_TRUE(activate(form));

    const std::pair<TControl*, const char*> stops[] = {
        {&first, "first"}, {&memo, "memo"}, {&last, "last"}};
    const auto focused = [&]() -> std::pair<TControl*, const char*> {
        for (const auto& stop : stops)
            if (stop.first->focused())
                return stop;
        return {nullptr, "none"};
    };
    // The key goes where the focus is, as the keyboard's does.
    const auto press = [&](Key key, unsigned modifiers = 0) {
        if (TControl* control = focused().first)
            pressKey(*control, key, modifiers);
        return std::string(focused().second);
    };

    first.setFocus();
    ASSERT_EQ(std::string(focused().second), "first");
    EXPECT_EQ(press(Key::tab), "memo");
    EXPECT_EQ(memo.text(), ""); // the Tab key's character went nowhere
    EXPECT_EQ(press(Key::tab), "last");
    EXPECT_EQ(press(Key::tab), "first"); // wraps
    EXPECT_EQ(press(Key::tab, keyShift), "last");
    EXPECT_EQ(press(Key::up), "memo");   // single-line box: previous
    EXPECT_EQ(press(Key::down), "memo"); // the memo keeps its arrow keys
    EXPECT_EQ(press(Key::pageDown), "memo");
    EXPECT_EQ(press(Key::tab, keyShift), "first");
    EXPECT_EQ(press(Key::down), "memo");
    EXPECT_EQ(press(Key::tab, keyControl), "memo"); // not with Ctrl
    last.setEnabled(false);
    EXPECT_EQ(press(Key::tab), "first"); // a disabled one is passed over
    first.setText("123");
    last.setEnabled(true);
    memo.setFocus();
    EXPECT_EQ(press(Key::tab, keyShift), "first");
    EXPECT_EQ(first.selLength(), 3); // entered by the keyboard: its text selected
}

// A form keeps the focus as a Windows dialog keeps it: its first tab stop has it once the
// form is shown, and whenever the form is active again after another window was, the tab
// stop that had it last gets it back, its caret where it was. Nothing here gives a control
// the focus but the keys.
TEST(Focus, TheFirstTabStopWhenShownAndTheLastOneOnEveryReturn)
{
    TForm form;
    form.setBounds(100, 100, 300, 200);
    TEdit second(&form); // made first, but second in the tab order
    TStaticText label(&form);
    TEdit first(&form);
    second.setTabOrder(1);
    for (TControl* c : std::vector<TControl*>{&first, &second})
        c->setBounds(0, 0, 80, 20);
    form.setKeyboardNavigation(true);
    ASSERT_TRUE(activate(form));
    EXPECT_TRUE(first.focused());
    typeText(first, "12");
    pressKey(first, Key::tab);
    ASSERT_TRUE(second.focused());
    typeText(second, "345");
    pressKey(second, Key::left);

    TForm other;
    other.setBounds(150, 150, 200, 100);
    TEdit elsewhere(&other);
    elsewhere.setBounds(0, 0, 80, 20);
    ASSERT_TRUE(activate(other));
    EXPECT_TRUE(elsewhere.focused());
    EXPECT_FALSE(second.focused());
    ASSERT_TRUE(activate(form));
    EXPECT_TRUE(second.focused());
    EXPECT_EQ(second.caretPos(), 2); // as the user left it, nothing selected
    EXPECT_EQ(second.selLength(), 0);

    // One that can no longer take it passes it to the first tab stop.
    ASSERT_TRUE(activate(other));
    second.setEnabled(false);
    ASSERT_TRUE(activate(form));
    EXPECT_TRUE(first.focused());
}

// A control keeps every setting as given, with a window or without one.
TEST(Control, KeepsItsSettingsWithoutAWindow)
{
    auto form = std::make_unique<TForm>();
    TEdit edit(form.get());
    TStaticText label(form.get());
    TImageControl image(form.get());
    form.reset(); // takes the windows with it

    EXPECT_TRUE(edit.enabled());
    edit.setEnabled(false);
    edit.setHint("hint");
    edit.setAccessibleName("entry");
    edit.setReadOnly(true);
    edit.setBounds(1, 2, 3, -4);
    label.setCaption("caption");
    image.setAccessibleText("123");
    EXPECT_FALSE(edit.enabled());
    EXPECT_EQ(edit.hint(), "hint");
    EXPECT_EQ(edit.accessibleName(), "entry");
    EXPECT_TRUE(edit.readOnly());
    EXPECT_EQ(edit.left(), 1);
    EXPECT_EQ(edit.top(), 2);
    EXPECT_EQ(edit.width(), 3);
    EXPECT_EQ(edit.height(), 0);
    EXPECT_EQ(label.caption(), "caption");
}

TEST(Control, OutlivingItsFormIsHarmless)
{
    auto form = std::make_unique<TForm>();
    TEdit edit(form.get());
    TMemo memo(form.get());
    TImageControl image(form.get());
    int changes = 0;
    edit.onChange = [&] { ++changes; };
    form.reset(); // takes the windows with it

    edit.setText("x");
    memo.setText("y");
    image.setBounds(0, 0, 10, 10);
    image.setLook(Look::sunken);
    EXPECT_EQ(edit.text(), "");
    EXPECT_EQ(memo.caretPos(), 0);
    EXPECT_EQ(image.width(), 10); // the settings are kept
    EXPECT_EQ(image.look(), Look::sunken);
    EXPECT_EQ(grab(image).width, 0);
    EXPECT_EQ(changes, 0);
}
