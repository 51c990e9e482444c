// The window layer on Qt's offscreen platform, where it is Qt's own: the widgets the
// controls are made of, their text, palette, frames and painting, and the real message box.
#include "core/MessageBox.h"
#include "tests/support/Grab.h"
#include "tests/support/KeyInput.h"
#include "tests/support/WindowTesting.h"
#include "tests/support/qt/Widget.h"
#include "tests/win/qt/Contrast.h"
#include "win/TEdit.h"
#include "win/TForm.h"
#include "win/TImageControl.h"
#include "win/TMemo.h"
#include "win/TStaticText.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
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

// A colour of the desktop's palette, as 0xRRGGBB.
std::uint32_t desktopRgb(QPalette::ColorRole role)
{
    return QApplication::palette().color(role).rgb() & 0xFFFFFFu;
}

} // namespace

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

// The box's positions count each line break as the two characters "\r\n"; the widget
// has one there.
TEST(MemoBox, PositionsCountTheLineBreakAsTwoCharacters)
{
    TForm form;
    TMemo memo(&form);
    memo.setText("one\r\ntwo");
    memo.setCaretPos(5); // after "one\r\n"
    EXPECT_EQ(static_cast<QPlainTextEdit*>(widgetOf(memo))->textCursor().position(), 4);
    EXPECT_EQ(memo.caretPos(), 5);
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
    memo.setScrollBars(ScrollBars::none);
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

TEST(StaticText, CaptionIsPlainText)
{
    TForm form;
    TStaticText label(&form);
    label.setCaption("<b>x</b> &y");
    EXPECT_EQ(label.caption(), "<b>x</b> &y");
    EXPECT_EQ(static_cast<QLabel*>(widgetOf(label))->textFormat(), Qt::PlainText);
}

// The edges in the desktop's shades: the sunken one of two pixels, the flat one of one.
TEST(Look, EdgesArePaintedInTheDesktopsShades)
{
    TForm form;
    TEdit edit(&form);
    edit.setBounds(0, 0, 100, 20);
    edit.setColor(clWindow);
    edit.setLook(Look::sunken);
    PixelImage sunken = grab(edit);
    EXPECT_EQ(sunken.pixel(0, 0) & 0xFFFFFF, desktopRgb(QPalette::Dark));   // outer shadow
    EXPECT_EQ(sunken.pixel(1, 1) & 0xFFFFFF, desktopRgb(QPalette::Shadow)); // inner shadow
    EXPECT_EQ(sunken.pixel(99, 19) & 0xFFFFFF, desktopRgb(QPalette::Light));
    edit.setLook(Look::flat);
    PixelImage flat = grab(edit);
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
    EXPECT_EQ(grab(label).pixel(25, 10) & 0xFFFFFF, desktopRgb(QPalette::Window));
    EXPECT_EQ(grab(memo).pixel(25, 10) & 0xFFFFFF, desktopRgb(QPalette::Midlight));
    EXPECT_EQ(grab(edit).pixel(25, 10) & 0xFFFFFF, 0xFF0000u);

    // Not installed here: the face the desktop's font is drawn in, by its own name (the
    // desktop's font here is Qt's "Sans Serif", which names no face).
    label.setFont(TFontRec{"MS Sans Serif", 8, 0, 0, 1});
    const QString desktopFace =
        QFontInfo(QFontDatabase::systemFont(QFontDatabase::GeneralFont)).family();
    EXPECT_EQ(widgetOf(label)->font().family(), desktopFace);
    EXPECT_EQ(QFontInfo(widgetOf(label)->font()).family(), desktopFace);
    EXPECT_EQ(widgetOf(label)->font().pointSize(), 8);
    label.setFont(TFontRec{"DejaVu Serif", 11, fsBold | fsUnderline, 0, 1});
    EXPECT_EQ(widgetOf(label)->font().family(), QStringLiteral("DejaVu Serif"));
    EXPECT_EQ(widgetOf(label)->font().pointSize(), 11);
    EXPECT_TRUE(widgetOf(label)->font().bold());
    EXPECT_TRUE(widgetOf(label)->font().underline());
}

// A box is built inside its form in the form's font, lent to it as the application's while
// it is built; the application's font, which Qt's own menus and message boxes show, stays
// what it was, and the box's font is its own as in any form.
TEST(Look, BuildingBoxesLeavesTheApplicationsFontAlone)
{
    const QFont before = QApplication::font();
    TForm form;
    form.setFont(TFontRec{"DejaVu Serif", 11, fsBold, 0, 1});
    TEdit edit(&form);
    TMemo memo(&form);
    EXPECT_EQ(QApplication::font(), before);
    TForm plain;
    TEdit plainEdit(&plain);
    TMemo plainMemo(&plain);
    EXPECT_EQ(widgetOf(edit)->font(), widgetOf(plainEdit)->font());
    EXPECT_EQ(widgetOf(memo)->font(), widgetOf(plainMemo)->font());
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
            EXPECT_EQ(grab(*c.control).pixel(25, 10) & 0xFFFFFF, back.rgb() & 0xFFFFFFu);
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

// Qt gets Shift+Tab as Backtab from a keyboard, and as Tab with Shift from some input
// methods and remote desktops; either goes back.
TEST(Navigation, ShiftTabGoesBackWhicheverKeyQtGets)
{
    TForm form;
    TEdit first(&form);
    TEdit second(&form);
    TEdit third(&form); // where forward would go
    form.setKeyboardNavigation(true);
    ASSERT_TRUE(activate(form));
    for (const Qt::Key key : {Qt::Key_Backtab, Qt::Key_Tab}) {
        second.setFocus();
        QTest::keyClick(widgetOf(second), key, Qt::ShiftModifier);
        EXPECT_TRUE(first.focused()) << key;
    }
}

TEST(Form, OuterSizeFrameAndBorder)
{
    TForm form;
    form.setBorderStyle(BorderStyle::dialog);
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
    QWidget* window = widgetOf(form);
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
