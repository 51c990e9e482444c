// The window layer on the Win32 API: real EDIT and STATIC controls and our own windows,
// driven with window messages as the keyboard sends them.
#include "Cp1251.h"
#include "KeyInput.h"
#include "MessageBox.h"
#include "ShownBox.h"
#include "TControlImpl.h"
#include "TEdit.h"
#include "TForm.h"
#include "TImageControl.h"
#include "TMemo.h"
#include "TStaticText.h"

#include <gtest/gtest.h>

#include <oleacc.h>

#include <memory>
#include <string>
#include <vector>

using namespace flowkit;

namespace {

HWND windowOf(const TControl& c)
{
    return implOf(c).hwnd;
}

std::string cp(const char* utf8)
{
    return utf8ToCp1251(utf8);
}

LONG_PTR styleOf(const TControl& c)
{
    return GetWindowLongPtrW(windowOf(c), GWL_STYLE);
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

std::uint32_t rgbOfSystem(int index)
{
    const COLORREF c = GetSysColor(index);
    return 0xFF000000u | GetRValue(c) << 16 | GetGValue(c) << 8 | GetBValue(c);
}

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

    // A user's change (EN_CHANGE, inside the control's handling of the key) repaired from
    // inside its own report.
    edit.setText("");
    seen.clear();
    typeText(edit, "x");
    EXPECT_EQ(seen, (std::vector<std::string>{"x@0", "0@1"}));
    EXPECT_EQ(edit.text(), "0");
}

TEST(EditBox, TextCrossesTheEdgeAsWindows1251)
{
    TForm form;
    TEdit edit(&form);
    edit.setText(cp("дБ №5"));
    EXPECT_EQ(windowText(windowOf(edit)), L"дБ №5");

    // As an input method would type them.
    SetWindowTextW(windowOf(edit), L"a\u00e9\u4e2d\U0001F600b");
    EXPECT_EQ(edit.text(), "a???b"); // one "?" for the character outside the basic plane
    edit.setCaretPos(4);
    DWORD start = 0;
    SendMessageW(windowOf(edit), EM_GETSEL, reinterpret_cast<WPARAM>(&start), 0);
    EXPECT_EQ(start, 5u); // after the surrogate pair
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

TEST(EditBox, CaretMovesOfTheUserAreReported)
{
    TForm form;
    TEdit edit(&form);
    int moves = 0;
    edit.onCaretMove = [&] { ++moves; };
    typeText(edit, "123");
    EXPECT_EQ(moves, 0); // typing moves the caret with the text
    pressKey(edit, Key::home);
    EXPECT_EQ(moves, 1);
    EXPECT_EQ(edit.caretBeforeChange(), 0); // where the last event left it
    pressKey(edit, Key::home);
    EXPECT_EQ(moves, 1); // it stayed where it was
    edit.setText("45");
    edit.setCaretPos(2);
    EXPECT_EQ(moves, 1); // the program's own moves are not the user's

    // During the report of a change, where the caret stood before the key that made it.
    int before = -1;
    edit.onChange = [&] { before = edit.caretBeforeChange(); };
    pressKey(edit, Key::left);
    typeText(edit, "x");
    EXPECT_EQ(edit.text(), "4x5");
    EXPECT_EQ(before, 1);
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

TEST(MemoBox, SettingsOfTheWarningBoxKeepTheBoxAsItWas)
{
    TForm form;
    TMemo memo(&form);
    memo.setBounds(15, 150, 290, 25);
    memo.setText("kept");
    memo.setSelection(1, 2);
    memo.setReadOnly(true);
    ChangeLog log(memo);
    // Styles an edit control takes only when it is made: the box gets a new window.
    memo.setHideSelection(false);
    memo.setScrollBars(scrollNone);
    memo.setWordWrap(true);
    const LONG_PTR style = styleOf(memo);
    EXPECT_TRUE(style & ES_MULTILINE);
    EXPECT_TRUE(style & ES_NOHIDESEL);
    EXPECT_FALSE(style & (WS_HSCROLL | WS_VSCROLL | ES_AUTOHSCROLL | ES_AUTOVSCROLL));
    EXPECT_EQ(memo.text(), "kept");
    EXPECT_EQ(memo.selStart(), 1);
    EXPECT_EQ(memo.selLength(), 2);
    EXPECT_TRUE(memo.readOnly());
    EXPECT_EQ(memo.left(), 15);
    EXPECT_EQ(memo.width(), 290);
    EXPECT_TRUE(log.texts.empty()); // the text moved over is no change
    EXPECT_EQ(GetParent(windowOf(memo)), windowOf(form));

    memo.setReadOnly(false);
    memo.setMaxLength(4);
    memo.setText("abcdef");
    EXPECT_EQ(memo.text(), "abcd");
    memo.setCaretPos(4);
    typeText(memo, "x");
    EXPECT_EQ(memo.text(), "abcd");
    EXPECT_EQ(log.texts, (std::vector<std::string>{"abcd"}));
}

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

    label.setCaption("&x"); // plain text: no mnemonic
    EXPECT_EQ(label.caption(), "&x");
    EXPECT_TRUE(styleOf(label) & SS_NOPREFIX);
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
        EXPECT_EQ(c.control->width(), 100);
    }
}

TEST(Look, SystemColoursAndFonts)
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
    EXPECT_EQ(label.grab().pixel(25, 10), rgbOfSystem(COLOR_BTNFACE));
    EXPECT_EQ(memo.grab().pixel(25, 10), rgbOfSystem(COLOR_3DLIGHT));
    EXPECT_EQ(edit.grab().pixel(25, 10), 0xFFFF0000u);

    // 8 points at 96 dots per inch; the named face where it is installed.
    label.setFont(TFontRec{"No Such Face Anywhere", 8, fsBold | fsUnderline, 0, 1});
    LOGFONTW font{};
    GetObjectW(implOf(label).hfont, sizeof font, &font);
    EXPECT_EQ(font.lfHeight, -11);
    EXPECT_EQ(font.lfWeight, FW_BOLD);
    EXPECT_TRUE(font.lfUnderline);
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
    EXPECT_STREQ(font.lfFaceName, metrics.lfMessageFont.lfFaceName);
    // Any face the system has.
    LOGFONTW any{};
    any.lfCharSet = DEFAULT_CHARSET;
    std::wstring installed;
    HDC dc = GetDC(nullptr);
    EnumFontFamiliesExW(
        dc, &any,
        [](const LOGFONTW* f, const TEXTMETRICW*, DWORD, LPARAM out) -> int {
            if (f->lfFaceName[0] == L'@')
                return 1;
            *reinterpret_cast<std::wstring*>(out) = f->lfFaceName;
            return 0;
        },
        reinterpret_cast<LPARAM>(&installed), 0);
    ReleaseDC(nullptr, dc);
    ASSERT_FALSE(installed.empty());
    label.setFont(TFontRec{fromWide(installed), 11, 0, 0, 1});
    GetObjectW(implOf(label).hfont, sizeof font, &font);
    EXPECT_EQ(std::wstring(font.lfFaceName), installed);
    EXPECT_EQ(font.lfHeight, -15);
    EXPECT_EQ(reinterpret_cast<HFONT>(SendMessageW(windowOf(label), WM_GETFONT, 0, 0)),
              implOf(label).hfont);
}

TEST(Form, OuterSizeFrameAndBorder)
{
    TForm form;
    form.setBorderStyle(borderDialog);
    form.setBounds(10, 20, 332, 224);
    EXPECT_EQ(form.width(), 332);
    EXPECT_EQ(form.height(), 224);
    // The client area is what the system's frame of this style leaves.
    const auto style = DWORD(styleOf(form));
    const auto exStyle = DWORD(GetWindowLongPtrW(windowOf(form), GWL_EXSTYLE));
    RECT frame{0, 0, 0, 0};
    AdjustWindowRectEx(&frame, style, FALSE, exStyle);
    EXPECT_EQ(form.clientWidth(), 332 - (frame.right - frame.left));
    EXPECT_EQ(form.clientHeight(), 224 - (frame.bottom - frame.top));
    EXPECT_TRUE(style & WS_CAPTION);
    EXPECT_TRUE(style & WS_SYSMENU);
    EXPECT_FALSE(style & (WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX));
    EXPECT_TRUE(exStyle & WS_EX_DLGMODALFRAME);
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

TEST(ImageControl, PaintCopiesTheImagePixelForPixel)
{
    TForm form;
    TImageControl control(&form);
    control.setBounds(0, 0, 8, 4);
    control.setColor(rgbColor(0, 0, 255));
    PixelBuffer image{6, 3, std::vector<std::uint32_t>(18)};
    for (int i = 0; i < 18; ++i)
        image.pixels[i] = 0xFF000000u | (0x010203u * i);
    control.setImageSource([&] { return PixelView{6, 3, image.pixels.data()}; });
    const PixelBuffer shown = control.grab();
    ASSERT_EQ(shown.width, 8);
    ASSERT_EQ(shown.height, 4);
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 8; ++x) {
            const bool inside = x < 6 && y < 3;
            EXPECT_EQ(shown.pixel(x, y), inside ? image.pixel(x, y) : 0xFF0000FFu) << x << "," << y;
        }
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
    for (TControl* c : std::vector<TControl*>{&first, &memo, &last})
        c->setBounds(0, 0, 50, 20);
    form.setKeyboardNavigation(true);
    form.show();

    const auto focusedName = [&]() -> std::string {
        for (auto [c, name] :
             {std::pair<TControl*, const char*>{&first, "first"}, {&memo, "memo"}, {&last, "last"}})
            if (c->focused())
                return name;
        return "none";
    };
    const auto press = [&](Key key, unsigned modifiers = 0) {
        pressKey(*controlOf(GetFocus()), key, modifiers);
        return focusedName();
    };

    first.setFocus();
    ASSERT_EQ(focusedName(), "first");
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

TEST(MessageBoxHook, RealBoxShowsTextAndCaptionWithOkOnly)
{
    // Before any form exists (the information switch): no owner.
    ASSERT_EQ(TForm::mainForm(), nullptr);
    ShownBox shown = answerBox([] { showMessageBox(cp("Сделано в Flowkit."), "Flowkit Info"); });
    ASSERT_TRUE(shown.seen);
    EXPECT_EQ(shown.text, L"Сделано в Flowkit.");
    EXPECT_EQ(shown.caption, L"Flowkit Info");
    EXPECT_EQ(shown.buttons, 1);
    EXPECT_FALSE(shown.icon);
    EXPECT_EQ(shown.owner, nullptr);

    // With the main form on the screen (a formula's error): owned by it, which takes no
    // input meanwhile.
    TForm form;
    form.setBounds(100, 100, 200, 100);
    form.show();
    shown = answerBox([] { showMessageBox("Error 2", "String-Debug"); });
    ASSERT_TRUE(shown.seen);
    EXPECT_EQ(shown.text, L"Error 2");
    EXPECT_EQ(shown.caption, L"String-Debug");
    EXPECT_EQ(shown.buttons, 1);
    EXPECT_EQ(shown.owner, windowOf(form));
    EXPECT_TRUE(shown.modal);
    EXPECT_TRUE(IsWindowEnabled(windowOf(form))); // and does again afterwards
}

// What a screen reader asks through Active Accessibility.
TEST(Accessibility, NamesAndTheImagesText)
{
    TForm form;
    TEdit edit(&form);
    TImageControl image(&form);
    edit.setAccessibleName(cp("Введите виброскорость в дБ"));
    image.setAccessibleName(cp("Значение"));
    image.setAccessibleText("0.5");
    const auto ask = [](const TControl& c) {
        IAccessible* object = nullptr;
        EXPECT_EQ(AccessibleObjectFromWindow(windowOf(c), DWORD(OBJID_CLIENT),
                                             __uuidof(IAccessible),
                                             reinterpret_cast<void**>(&object)),
                  S_OK);
        return object;
    };
    VARIANT self{};
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    const auto text = [&](IAccessible* object, bool value) {
        BSTR s = nullptr;
        const HRESULT got = value ? object->get_accValue(self, &s) : object->get_accName(self, &s);
        std::wstring out = SUCCEEDED(got) && s ? std::wstring(s, SysStringLen(s)) : L"(none)";
        SysFreeString(s);
        return out;
    };

    IAccessible* box = ask(edit);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(text(box, false), L"Введите виброскорость в дБ");
    box->Release();

    IAccessible* picture = ask(image);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(text(picture, false), L"Значение");
    EXPECT_EQ(text(picture, true), L"0.5");
    VARIANT role{};
    EXPECT_EQ(picture->get_accRole(self, &role), S_OK);
    EXPECT_EQ(role.lVal, ROLE_SYSTEM_STATICTEXT);
    image.setAccessibleText("-");
    EXPECT_EQ(text(picture, true), L"-");
    EXPECT_EQ(windowText(windowOf(image)), L"-"); // also its window's text
    picture->Release();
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
    image.setLook(lookSunken);
    EXPECT_EQ(windowOf(edit), nullptr);
    EXPECT_EQ(edit.text(), "");
    EXPECT_EQ(memo.caretPos(), 0);
    EXPECT_EQ(image.width(), 0);
    EXPECT_EQ(image.grab().width, 0);
    EXPECT_EQ(changes, 0);
}
