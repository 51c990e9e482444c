// The tool's texts in the scheme's face, "MS Sans Serif", where that face has their letters,
// else in the desktop's message font. The test's runner installs one edition of the
// bitmap face in the Wine prefix before the test starts: VIBROCONV_TEST_FONT "western" (its
// Western edition, without Cyrillic letters: Russian text in it shows as bars) or
// "cyrillic" (its Cyrillic edition).
#include "app/Program.h"
#include "app/TConversionScheme.h"
#include "core/Cp1251.h"
#include "tests/support/Grab.h"
#include "tests/support/win32/Window.h"
#include "win/TApplication.h"
#include "win/TEdit.h"
#include "win/TStaticText.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

using namespace flowkit;

namespace {

const wchar_t schemeFace[] = L"MS Sans Serif";

std::wstring faceOf(const TControl& control)
{
    LOGFONTW font{};
    GetObjectW(fontOf(control), sizeof font, &font);
    return font.lfFaceName;
}

std::wstring messageFace()
{
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
    return metrics.lfMessageFont.lfFaceName;
}

// Whether GDI draws `text` in `face` with a glyph for each character.
bool faceHasGlyphs(const wchar_t* face, const std::wstring& text)
{
    HDC dc = GetDC(nullptr);
    HFONT font = CreateFontW(-11, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, 0, 0, 0,
                             0, face);
    HGDIOBJ previous = SelectObject(dc, font);
    wchar_t selected[LF_FACESIZE] = {};
    GetTextFaceW(dc, LF_FACESIZE, selected);
    std::wstring indices(text.size(), L'\0');
    GetGlyphIndicesW(dc, text.c_str(), int(text.size()), reinterpret_cast<WORD*>(indices.data()),
                     GGI_MARK_NONEXISTING_GLYPHS);
    SelectObject(dc, previous);
    DeleteObject(font);
    ReleaseDC(nullptr, dc);
    return lstrcmpiW(selected, face) == 0 && indices.find(L'\xFFFF') == std::wstring::npos;
}

// `text` as GDI draws it in `face` at 8 points, as a label draws its caption: left-aligned
// from the top-left corner, in the button text colour on the button face.
PixelImage drawnText(const std::wstring& face, const std::wstring& text, int width, int height)
{
    return paintedPixels(width, height, [&](HDC dc) {
        HFONT font = CreateFontW(-MulDiv(8, int(GetDpiForSystem()), 72), 0, 0, 0, FW_NORMAL, FALSE,
                                 FALSE, FALSE, DEFAULT_CHARSET, 0, 0, 0, 0, face.c_str());
        HGDIOBJ previous = SelectObject(dc, font);
        RECT r{0, 0, width, height};
        FillRect(dc, &r, GetSysColorBrush(COLOR_BTNFACE));
        SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
        SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
        DrawTextW(dc, text.c_str(), -1, &r, DT_LEFT | DT_NOPREFIX | DT_WORDBREAK | DT_EXPANDTABS);
        SelectObject(dc, previous);
        DeleteObject(font);
    });
}

TEST(Fonts, TheLabelsAreReadableWhicheverEditionOfTheSchemesFaceIsInstalled)
{
    const char* edition = std::getenv("VIBROCONV_TEST_FONT");
    ASSERT_NE(edition, nullptr) << "VIBROCONV_TEST_FONT (western or cyrillic) is not set";
    const bool cyrillic = std::string(edition) == "cyrillic";
    // The edition asked for is the one installed.
    ASSERT_TRUE(faceHasGlyphs(schemeFace, L"0123456789.")) << "no \"MS Sans Serif\" installed";
    ASSERT_EQ(faceHasGlyphs(schemeFace, L"Введите"), cyrillic);

    vibroconv::TConversionScheme scheme;
    vibroconv::startStep();
    TApplication::instance()->processMessages();
    const std::wstring drawnIn = cyrillic ? schemeFace : messageFace();
    for (const TKLabel* label : {scheme.PromptLabel.get(), scheme.ResultLabel.get()}) {
        const TStaticText& text = label->label();
        SCOPED_TRACE(text.top());
        EXPECT_EQ(faceOf(text), drawnIn);
        // Its pixels are the caption's letters in that face.
        const PixelImage shown = grab(text);
        EXPECT_EQ(shown.pixels,
                  drawnText(drawnIn, toWideText(text.caption()), shown.width, shown.height).pixels);
    }

    // Decided by each text: the digits of an entry are the face's own in both editions; the
    // warning, Cyrillic, is the message font's where the face has no Cyrillic.
    TEdit& entry = scheme.InputEdit->edit();
    entry.setText("20");
    EXPECT_EQ(faceOf(entry), schemeFace);
    entry.setText("-5");
    const TControl& warnings = *scheme.MessageMemo->window();
    EXPECT_EQ(faceOf(warnings), drawnIn);
    entry.setText("20"); // the warning goes: the face again
    EXPECT_EQ(faceOf(warnings), schemeFace);

    scheme.MainWindow->form().close();
    TApplication::instance()->processMessages();
}

// The height of the characters the font draws, in pixels.
int characterHeight(HFONT font)
{
    HDC dc = GetDC(nullptr);
    HGDIOBJ previous = SelectObject(dc, font);
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    SelectObject(dc, previous);
    ReleaseDC(nullptr, dc);
    return metrics.tmHeight - metrics.tmInternalLeading;
}

// At 200 % the Western edition of the bitmap face has no size for 8 points: the digits are
// the message font's at their scaled size, not the face's at its 96-dpi size.
TEST(Fonts, ABitmapFaceWithoutTheScaledSizeGivesWayToTheMessageFont)
{
    ASSERT_EQ(GetDpiForSystem(), 192u);
    ASSERT_TRUE(faceHasGlyphs(schemeFace, L"0123456789.")) << "no \"MS Sans Serif\" installed";
    vibroconv::TConversionScheme scheme;
    vibroconv::startStep();
    TApplication::instance()->processMessages();
    TEdit& entry = scheme.InputEdit->edit();
    entry.setText("20");
    const TControl& result = *scheme.ResultEdit->window();
    for (const TControl* box : {static_cast<const TControl*>(&entry), &result}) {
        SCOPED_TRACE(box->top());
        EXPECT_EQ(faceOf(*box), messageFace());
        LOGFONTW font{};
        GetObjectW(fontOf(*box), sizeof font, &font);
        EXPECT_NEAR(characterHeight(fontOf(*box)), -font.lfHeight, 1);
        EXPECT_GE(-font.lfHeight, 20); // 8 points at 192 dpi
    }
    scheme.MainWindow->form().close();
    TApplication::instance()->processMessages();
}

} // namespace
