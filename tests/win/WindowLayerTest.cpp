// The window layer on the offscreen platform: real widgets, real key events, real painting.
#include "Cp1251.h"
#include "KeyInput.h"
#include "MessageBox.h"
#include "TControlImpl.h"
#include "TEdit.h"
#include "TForm.h"
#include "TImageControl.h"
#include "TMemo.h"
#include "TStaticText.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

using namespace flowkit;

namespace {

QWidget* widgetOf(const TControl& c)
{
    return implOf(c).widget;
}

std::string cp(const char* utf8)
{
    return utf8ToCp1251(utf8);
}

// A colour of the desktop's palette, as 0xRRGGBB.
std::uint32_t desktopRgb(QPalette::ColorRole role)
{
    return QApplication::palette().color(role).rgb() & 0xFFFFFFu;
}

// Counts the change reports of a box and what its text was at each.
struct ChangeLog
{
    explicit ChangeLog(TCustomEdit& box)
    {
        box.onChange = [this, &box] { texts.push_back(box.text()); };
    }
    std::vector<std::string> texts;
};

} // namespace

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
    QTest::keyClicks(widgetOf(edit), "de");
    QTest::keyClick(widgetOf(edit), Qt::Key_Home);
    QTest::keyClick(widgetOf(edit), Qt::Key_Backspace); // nothing to delete: no change
    QTest::keyClick(widgetOf(edit), Qt::Key_Delete);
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
    bool returned = false;
    edit.setText("x");
    returned = true;
    EXPECT_TRUE(returned);
    EXPECT_EQ(seen, (std::vector<std::string>{"x@0", "0@1"}));
    EXPECT_EQ(edit.text(), "0");

    // A user's change repaired from inside its own report.
    seen.clear();
    edit.setText("");
    seen.clear();
    QTest::keyClicks(widgetOf(edit), "x");
    EXPECT_EQ(seen, (std::vector<std::string>{"x@0", "0@1"}));
    EXPECT_EQ(edit.text(), "0");
}

TEST(EditBox, TextCrossesTheEdgeAsWindows1251)
{
    TForm form;
    TEdit edit(&form);
    auto* line = static_cast<QLineEdit*>(widgetOf(edit));
    edit.setText(cp("дБ №5"));
    EXPECT_EQ(line->text(), QStringLiteral("дБ №5"));

    edit.setText("");
    QTest::keyClicks(line, "a");
    line->insert(QStringLiteral("é中")); // as an input method would
    line->insert(QString::fromUtf16(u"\U0001F600b"));
    EXPECT_EQ(edit.text(), "a???b"); // one "?" for the character outside the basic plane
    edit.setCaretPos(4);
    EXPECT_EQ(line->cursorPosition(), 5); // after the surrogate pair
    EXPECT_EQ(edit.caretPos(), 4);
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
    edit.setMaxLength(0);
    edit.setText(std::string(40000, 'z'));
    EXPECT_EQ(edit.text().size(), 32767u);

    edit.setReadOnly(true);
    edit.setText("r");
    QTest::keyClicks(widgetOf(edit), "typed");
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
    pressKey(edit, Key::end);
    pressLetter(edit, 'V', keyControl);
    EXPECT_EQ(edit.text(), "abab");
    pressLetter(edit, 'Z', keyControl);
    EXPECT_EQ(edit.text(), "ab");
    setClipboardText("\xC0");
    pressKey(edit, Key::insert, keyShift);
    EXPECT_EQ(edit.text(), "ab\xC0");
    setClipboardText({});
    pressLetter(edit, 'V', keyControl);
    EXPECT_EQ(edit.text(), "ab\xC0");
}

TEST(MemoBox, LinesAreSeparatedByCrLf)
{
    TForm form;
    TMemo memo(&form);
    ChangeLog log(memo);
    memo.setText("one\r\ntwo\nthree\rfour");
    EXPECT_EQ(memo.text(), "one\r\ntwo\r\nthree\r\nfour");
    EXPECT_EQ(log.texts.size(), 1u);
    memo.setText(memo.text());
    EXPECT_EQ(log.texts.size(), 2u);

    memo.setCaretPos(5); // after "one\r\n"
    EXPECT_EQ(static_cast<QPlainTextEdit*>(widgetOf(memo))->textCursor().position(), 4);
    EXPECT_EQ(memo.caretPos(), 5);
    memo.setSelection(3, 4); // the line break and "tw"
    EXPECT_EQ(memo.selStart(), 3);
    EXPECT_EQ(memo.selLength(), 4);

    memo.setText("");
    log.texts.clear();
    QTest::keyClicks(widgetOf(memo), "a");
    QTest::keyClick(widgetOf(memo), Qt::Key_Return);
    QTest::keyClicks(widgetOf(memo), "b");
    EXPECT_EQ(log.texts, (std::vector<std::string>{"a", "a\r\n", "a\r\nb"}));
}

TEST(MemoBox, EmptyingIsReportedAndLeavesNothingToUndoAsAnyTextDoes)
{
    TForm form;
    TMemo memo(&form);
    ChangeLog log(memo);
    memo.setText("");
    memo.setText(""); // empty already: still a change the program made
    EXPECT_EQ(log.texts, (std::vector<std::string>{"", ""}));

    // Typed and deleted again: the box is empty but has edits to undo.
    QWidget* box = widgetOf(memo);
    QTest::keyClicks(box, "ab");
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_NE(memo.text(), "");
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClick(box, Qt::Key_Backspace);
    EXPECT_EQ(memo.text(), "");
    // Setting a text starts the box afresh, the empty text too.
    memo.setText("");
    QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(memo.text(), "");
}

TEST(MemoBox, SettingsOfTheWarningBox)
{
    TForm form;
    TMemo memo(&form);
    memo.setScrollBars(scrollNone);
    memo.setWordWrap(true);
    memo.setHideSelection(false);
    auto* box = static_cast<QPlainTextEdit*>(widgetOf(memo));
    EXPECT_EQ(box->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(box->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(box->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    EXPECT_EQ(box->palette().color(QPalette::Inactive, QPalette::Highlight),
              box->palette().color(QPalette::Active, QPalette::Highlight));
    memo.setMaxLength(4);
    memo.setText("abcdef");
    EXPECT_EQ(memo.text(), "abcd");
}

// What both kinds of box share: read-only refuses typing, and the change report of
// setText comes even for the same text.
TEST(EditBoxes, ReadOnlyAndChangeReportsAlikeInBothKinds)
{
    TForm form;
    TEdit edit(&form);
    TMemo memo(&form);
    for (TCustomEdit* box : {static_cast<TCustomEdit*>(&edit), static_cast<TCustomEdit*>(&memo)}) {
        int reports = 0;
        box->onChange = [&] { ++reports; };
        box->setText("r");
        box->setText("r");
        EXPECT_EQ(reports, 2);
        box->setReadOnly(true);
        EXPECT_TRUE(box->readOnly());
        QTest::keyClicks(widgetOf(*box), "typed");
        EXPECT_EQ(box->text(), "r");
        box->setReadOnly(false);
        EXPECT_FALSE(box->readOnly());
        box->setCaretPos(1);
        QTest::keyClicks(widgetOf(*box), "s");
        EXPECT_EQ(box->text(), "rs");
        EXPECT_EQ(reports, 3);
        box->onChange = nullptr;
    }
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

    label.setCaption("<b>x</b>"); // plain text, not markup
    EXPECT_EQ(label.caption(), "<b>x</b>");
}

TEST(Look, EdgesAndClientSizes)
{
    TForm form;
    TEdit edit(&form);
    TStaticText label(&form);
    TImageControl image(&form);
    const struct
    {
        TControl* control;
        int look;
        int clientWidth;
    } cases[] = {
        {&edit, lookSunken, 96},  {&edit, lookFlat, 98},   {&edit, lookKeep, 96},
        {&label, lookSunken, 96}, {&label, lookFlat, 100}, {&label, lookKeep, 100},
        {&image, lookSunken, 96}, {&image, lookFlat, 100}, {&image, lookKeep, 100},
    };
    for (const auto& c : cases) {
        c.control->setBounds(0, 0, 100, 20);
        c.control->setLook(c.look);
        EXPECT_EQ(c.control->clientWidth(), c.clientWidth) << c.look;
    }

    edit.setColor(clWindow);
    edit.setLook(lookSunken);
    PixelBuffer sunken = edit.grab();
    EXPECT_EQ(sunken.pixel(0, 0) & 0xFFFFFF, desktopRgb(QPalette::Dark));   // outer shadow
    EXPECT_EQ(sunken.pixel(1, 1) & 0xFFFFFF, desktopRgb(QPalette::Shadow)); // inner shadow
    EXPECT_EQ(sunken.pixel(99, 19) & 0xFFFFFF, desktopRgb(QPalette::Light));
    edit.setLook(lookFlat);
    PixelBuffer flat = edit.grab();
    EXPECT_EQ(flat.pixel(0, 0) & 0xFFFFFF, 0x646464u); // thin border
    EXPECT_EQ(flat.pixel(1, 1) & 0xFFFFFF, desktopRgb(QPalette::Base));
}

TEST(Look, ColoursAndFonts)
{
    TForm form;
    TStaticText label(&form);
    TEdit edit(&form);
    TMemo memo(&form);
    for (TControl* c : std::vector<TControl*>{&label, &edit, &memo})
        c->setBounds(0, 0, 50, 20);
    label.setColor(clBtnFace);
    memo.setColor(cl3DLight);
    edit.setColor(rgbColor(255, 0, 0));
    EXPECT_EQ(label.grab().pixel(25, 10) & 0xFFFFFF, desktopRgb(QPalette::Window));
    EXPECT_EQ(memo.grab().pixel(25, 10) & 0xFFFFFF, desktopRgb(QPalette::Midlight));
    EXPECT_EQ(edit.grab().pixel(25, 10) & 0xFFFFFF, 0xFF0000u);

    label.setFont(TFontRec{"MS Sans Serif", 8, 0, 0, 1}); // not installed here
    EXPECT_EQ(widgetOf(label)->font().family(),
              QFontDatabase::systemFont(QFontDatabase::GeneralFont).family());
    EXPECT_EQ(widgetOf(label)->font().pointSize(), 8);
    label.setFont(TFontRec{"DejaVu Serif", 11, fsBold | fsUnderline, 0, 1});
    EXPECT_EQ(widgetOf(label)->font().family(), QStringLiteral("DejaVu Serif"));
    EXPECT_EQ(widgetOf(label)->font().pointSize(), 11);
    EXPECT_TRUE(widgetOf(label)->font().bold());
    EXPECT_TRUE(widgetOf(label)->font().underline());
}

// The contrast of two colours as the accessibility guidelines measure it, from 1 to 21.
double contrast(const QColor& a, const QColor& b)
{
    const auto luminance = [](const QColor& c) {
        const auto channel = [](double v) {
            return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) +
               0.0722 * channel(c.blueF());
    };
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// System colours are the desktop's, and follow it when its theme changes; text over them
// stays readable on a dark desktop too.
TEST(Look, SystemColoursFollowTheDesktopAndTextStaysReadable)
{
    TForm form;
    TStaticText label(&form);
    TEdit edit(&form);
    TMemo memo(&form);
    const struct
    {
        TControl* control;
        TColor color;
        TColor fontColor;
        QPalette::ColorRole background;
        QPalette::ColorRole text; // the desktop's, or none: the font's own colour
    } cases[] = {
        {&edit, clWindow, 0, QPalette::Base, QPalette::Text},
        {&label, clBtnFace, 0, QPalette::Window, QPalette::WindowText},
        {&memo, cl3DLight, 0, QPalette::Midlight, QPalette::WindowText},
        {&label, systemColor(99), 0, QPalette::Window, QPalette::WindowText}, // unknown: face
        {&edit, clBtnFace, systemColor(8), QPalette::Window, QPalette::Text},
        {&label, clBtnFace, rgbColor(200, 0, 0), QPalette::Window, QPalette::NoRole},
    };
    const QPalette light = QApplication::palette();
    QPalette dark(QColor(0x31, 0x36, 0x3B), QColor(0x23, 0x26, 0x29)); // button, window
    for (const auto& c : cases) {
        c.control->setBounds(0, 0, 50, 20);
        c.control->setColor(c.color);
        c.control->setFont(TFontRec{"", 8, 0, c.fontColor, 1});
        for (const QPalette& desktop : {dark, light}) {
            QApplication::setPalette(desktop); // as a change of the desktop's theme
            QApplication::processEvents();
            SCOPED_TRACE(std::to_string(c.color & 0xFF) + (&desktop == &dark ? " dark" : ""));
            const QWidget* w = widgetOf(*c.control);
            const QColor back = desktop.color(c.background);
            EXPECT_EQ(c.control->grab().pixel(25, 10) & 0xFFFFFF, back.rgb() & 0xFFFFFFu);
            // Labels draw their text in WindowText, the boxes theirs in Text.
            const QColor text =
                w->palette().color(c.control == &label ? QPalette::WindowText : QPalette::Text);
            if (c.text == QPalette::NoRole) {
                EXPECT_EQ(text, QColor(200, 0, 0));
                continue;
            }
            EXPECT_EQ(text, desktop.color(c.text));
            EXPECT_GE(contrast(text, back), 4.5);
        }
    }
    QApplication::setPalette(light);
}

TEST(Form, OuterSizeFrameAndBorder)
{
    TForm form;
    form.setBorderStyle(borderDialog);
    form.setBounds(10, 20, 332, 224);
    EXPECT_EQ(form.width(), 332);
    EXPECT_EQ(form.height(), 224);
    EXPECT_EQ(form.clientWidth(), 326);
    EXPECT_EQ(form.clientHeight(), 199);
    QWidget* w = widgetOf(form);
    EXPECT_EQ(w->minimumSize(), w->maximumSize()); // the user cannot resize it
    EXPECT_FALSE(w->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(w->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(w->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(form.showing()); // created hidden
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
    image.setLook(lookSunken);
    EXPECT_EQ(sizes, (std::vector<std::string>{"285x20", "281x16"}));
}

TEST(ImageControl, PaintCopiesTheImage)
{
    TForm form;
    TImageControl control(&form);
    control.setBounds(0, 0, 8, 4);
    control.setColor(rgbColor(0, 0, 255));
    PixelBuffer image{6, 4, std::vector<std::uint32_t>(24)};
    for (int i = 0; i < 24; ++i)
        image.pixels[i] = 0xFF000000u | (0x010203u * i);
    control.setImageSource([&] { return PixelView{6, 4, image.pixels.data()}; });
    const PixelBuffer shown = control.grab();
    ASSERT_EQ(shown.width, 8);
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 6; ++x)
            EXPECT_EQ(shown.pixel(x, y), image.pixel(x, y));
        EXPECT_EQ(shown.pixel(7, y), 0xFF0000FFu); // beyond the image: background
    }
    control.setImageSource(nullptr);
    EXPECT_EQ(control.grab().pixel(0, 0), 0xFF0000FFu);
}

TEST(Navigation, TabStopsInCreationOrder)
{
    TForm form;
    form.setBounds(0, 0, 300, 200);
    TEdit first(&form);
    TStaticText label(&form); // not a tab stop
    TMemo memo(&form);
    TEdit last(&form);
    form.setKeyboardNavigation(true);
    form.show();
    QApplication::setActiveWindow(widgetOf(form));
    ASSERT_TRUE(QTest::qWaitForWindowActive(widgetOf(form)));

    const auto focusedName = [&]() -> std::string {
        for (auto [c, name] :
             {std::pair<TControl*, const char*>{&first, "first"}, {&memo, "memo"}, {&last, "last"}})
            if (c->focused())
                return name;
        return "none";
    };
    const auto press = [&](Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QTest::keyClick(QApplication::focusWidget(), key, mods);
        return focusedName();
    };

    first.setFocus();
    ASSERT_EQ(focusedName(), "first");
    EXPECT_EQ(press(Qt::Key_Tab), "memo");
    EXPECT_EQ(press(Qt::Key_Tab), "last");
    EXPECT_EQ(press(Qt::Key_Tab), "first"); // wraps
    EXPECT_EQ(press(Qt::Key_Backtab, Qt::ShiftModifier), "last");
    EXPECT_EQ(press(Qt::Key_Up), "memo");   // single-line box: previous
    EXPECT_EQ(press(Qt::Key_Down), "memo"); // the memo keeps its arrow keys
    EXPECT_EQ(press(Qt::Key_PageDown), "memo");
    EXPECT_EQ(press(Qt::Key_Tab, Qt::ShiftModifier), "first");
    EXPECT_EQ(press(Qt::Key_Down), "memo");
    EXPECT_EQ(press(Qt::Key_Tab, Qt::ControlModifier), "memo"); // not with Ctrl
    last.setEnabled(false);
    EXPECT_EQ(press(Qt::Key_Tab), "first"); // a disabled one is passed over
}

// What the real box shows, and the window that owns it (the desktop keeps an owned box
// above its owner and gives it no taskbar button of its own).
struct ShownBox
{
    QString text;
    QString title;
    QMessageBox::Icon icon = QMessageBox::Warning;
    QMessageBox::StandardButtons buttons;
    QWidget* parent = nullptr;
    QWindow* transientParent = nullptr;
    QStringList accessibleTexts; // what assistive technology reads in it
};

// The names, descriptions and values of an accessible object and all inside it.
void collectTexts(QAccessibleInterface* a, QStringList& out)
{
    if (!a)
        return;
    for (auto t : {QAccessible::Name, QAccessible::Description, QAccessible::Value})
        if (!a->text(t).isEmpty())
            out << a->text(t);
    for (int i = 0; i < a->childCount(); ++i)
        collectTexts(a->child(i), out);
}

ShownBox showAndAnswer(const std::string& text, const std::string& caption)
{
    ShownBox shown;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        shown.text = box->text();
        shown.title = box->windowTitle();
        shown.icon = box->icon();
        shown.buttons = box->standardButtons();
        shown.parent = box->parentWidget();
        shown.transientParent = box->windowHandle()->transientParent();
        collectTexts(QAccessible::queryAccessibleInterface(box), shown.accessibleTexts);
        box->accept();
    });
    showMessageBox(text, caption);
    return shown;
}

TEST(MessageBoxHook, RealBoxShowsTextAndCaptionWithOkOnly)
{
    // Before any form exists (the information switch): no owner.
    ASSERT_EQ(TForm::mainForm(), nullptr);
    ShownBox shown = showAndAnswer(cp("Сделано в Flowkit."), "Flowkit Info");
    EXPECT_EQ(shown.text, QStringLiteral("Сделано в Flowkit."));
    EXPECT_EQ(shown.title, QStringLiteral("Flowkit Info"));
    EXPECT_EQ(shown.icon, QMessageBox::NoIcon);
    EXPECT_EQ(shown.buttons, QMessageBox::Ok);
    EXPECT_EQ(shown.parent, nullptr);
    EXPECT_EQ(shown.transientParent, nullptr);

    // With the main form on the screen (a formula's error): owned by it.
    TForm form;
    form.setBounds(100, 100, 200, 100);
    form.show();
    QWidget* window = implOf(form).widget;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    // Lines separated by "\r\n" reach the box, and screen readers, as plain line breaks.
    shown = showAndAnswer("Error\r\nat 2", "String-Debug");
    EXPECT_EQ(shown.text, QStringLiteral("Error\nat 2"));
    EXPECT_TRUE(shown.accessibleTexts.contains(QStringLiteral("Error\nat 2")))
        << shown.accessibleTexts.join(QLatin1Char('|')).toStdString();
    EXPECT_FALSE(shown.accessibleTexts.join(QString()).contains(QLatin1Char('\r')));
    EXPECT_EQ(shown.title, QStringLiteral("String-Debug"));
    EXPECT_EQ(shown.buttons, QMessageBox::Ok);
    EXPECT_EQ(shown.parent, window);
    EXPECT_EQ(shown.transientParent, window->windowHandle());
}

TEST(Control, OutlivingItsFormIsHarmless)
{
    auto form = std::make_unique<TForm>();
    TEdit edit(form.get());
    TMemo memo(form.get());
    TImageControl image(form.get());
    int changes = 0;
    edit.onChange = [&] { ++changes; };
    form.reset(); // takes the widgets with it

    edit.setText("x");
    memo.setText("y");
    image.setBounds(0, 0, 10, 10);
    image.setLook(lookSunken);
    EXPECT_EQ(edit.text(), "");
    EXPECT_EQ(memo.caretPos(), 0);
    EXPECT_EQ(image.width(), 0);
    EXPECT_EQ(image.grab().width, 0);
    EXPECT_EQ(changes, 0);
}
