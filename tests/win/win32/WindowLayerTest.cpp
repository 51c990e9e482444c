// The window layer on the Win32 API: real EDIT and STATIC controls and our own windows,
// driven with window messages as the keyboard sends them.
#include "core/MessageBox.h"
#include "tests/support/Grab.h"
#include "tests/support/KeyInput.h"
#include "tests/support/WindowTesting.h"
#include "tests/support/win32/Window.h"
#include "tests/win/win32/ShownBox.h"
#include "win/TEdit.h"
#include "win/TForm.h"
#include "win/TImageControl.h"
#include "win/TMemo.h"
#include "win/TStaticText.h"

#include <gtest/gtest.h>

#include <oleacc.h>

#include <memory>
#include <string>
#include <vector>

using namespace flowkit;

namespace {

LONG_PTR styleOf(const TControl& c)
{
    return GetWindowLongPtrW(windowOf(c), GWL_STYLE);
}

std::uint32_t rgbOfSystem(int index)
{
    const COLORREF c = GetSysColor(index);
    return 0xFF000000u | GetRValue(c) << 16 | GetGValue(c) << 8 | GetBValue(c);
}

} // namespace

TEST(EditBox, TextCrossesTheEdgeAsWindows1251)
{
    TForm form;
    TEdit edit(&form);
    edit.setText(cp("дБ №5"));
    EXPECT_EQ(windowTextOf(windowOf(edit)), L"дБ №5");

    // As an input method would type them.
    SetWindowTextW(windowOf(edit), L"a\u00e9\u4e2d\U0001F600b");
    EXPECT_EQ(edit.text(), "a???b"); // one "?" for the character outside the basic plane
    edit.setCaretPos(4);
    DWORD start = 0;
    SendMessageW(windowOf(edit), EM_GETSEL, reinterpret_cast<WPARAM>(&start), 0);
    EXPECT_EQ(start, 5u); // after the surrogate pair
    EXPECT_EQ(edit.caretPos(), 4);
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
    memo.setScrollBars(ScrollBars::none);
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

TEST(StaticText, CaptionIsPlainText)
{
    TForm form;
    TStaticText label(&form);
    label.setCaption("&x"); // no mnemonic
    EXPECT_EQ(label.caption(), "&x");
    EXPECT_TRUE(styleOf(label) & SS_NOPREFIX);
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
    EXPECT_EQ(grab(label).pixel(25, 10), rgbOfSystem(COLOR_BTNFACE));
    EXPECT_EQ(grab(memo).pixel(25, 10), rgbOfSystem(COLOR_3DLIGHT));
    EXPECT_EQ(grab(edit).pixel(25, 10), 0xFFFF0000u);

    // 8 points at 96 dots per inch; the named face where it is installed.
    label.setFont(TFontRec{"No Such Face Anywhere", 8, fsBold | fsUnderline, 0, 1});
    LOGFONTW font{};
    GetObjectW(fontOf(label), sizeof font, &font);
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
    label.setFont(TFontRec{toCp1251(installed), 11, 0, 0, 1});
    GetObjectW(fontOf(label), sizeof font, &font);
    EXPECT_EQ(std::wstring(font.lfFaceName), installed);
    EXPECT_EQ(font.lfHeight, -15);
    EXPECT_EQ(reinterpret_cast<HFONT>(SendMessageW(windowOf(label), WM_GETFONT, 0, 0)),
              fontOf(label));
}

// A tooltip's font goes with the tooltip, and is made anew when the display's scaling
// changes (the system tells a form so with WM_DPICHANGED, and the control's window then
// has the new dots per inch).
TEST(Hint, TheTooltipsFontGoesWithItAndFollowsTheScaling)
{
    TForm form;
    form.setBounds(100, 100, 200, 100);
    auto label = std::make_unique<TStaticText>(&form);
    label->setBounds(10, 10, 50, 20);
    const auto tooltipFont = [&] {
        HWND tooltip = tooltipOf(*label);
        return tooltip ? reinterpret_cast<HFONT>(SendMessageW(tooltip, WM_GETFONT, 0, 0)) : nullptr;
    };
    const auto height = [](HFONT font) {
        LOGFONTW f{};
        GetObjectW(font, sizeof f, &f);
        return f.lfHeight;
    };
    const LONG at96 = -MulDiv(8, 96, 72); // Tahoma 8, the tooltips' font unless set

    label->setHint("first");
    HFONT first = tooltipFont();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(height(first), at96);
    label->setHint("");
    EXPECT_EQ(GetObjectType(first), 0u); // deleted with its tooltip

    label->setHint("second");
    HFONT second = tooltipFont();
    ASSERT_NE(second, nullptr);
    RECT r{};
    GetWindowRect(windowOf(form), &r);
    const UINT dpi = GetDpiForWindow(windowOf(form));
    SendMessageW(windowOf(form), WM_DPICHANGED, MAKEWPARAM(dpi, dpi), reinterpret_cast<LPARAM>(&r));
    HFONT rescaled = tooltipFont();
    EXPECT_NE(rescaled, second);
    EXPECT_EQ(GetObjectType(second), 0u);
    EXPECT_EQ(height(rescaled), -MulDiv(8, int(GetDpiForWindow(windowOf(*label))), 72));

    label.reset();
    EXPECT_EQ(GetObjectType(rescaled), 0u);
}

TEST(Form, OuterSizeFrameAndBorder)
{
    TForm form;
    form.setBorderStyle(BorderStyle::dialog);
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
    EXPECT_EQ(windowTextOf(windowOf(image)), L"-"); // also its window's text
    picture->Release();
}
