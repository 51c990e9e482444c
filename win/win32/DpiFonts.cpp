#include "win/win32/DpiFonts.h"

#include "win/Native.h"
#include "win/win32/WideText.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace flowkit {

namespace {

// The desktop's message font, which draws what the named face cannot.
std::wstring messageFace()
{
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
    return metrics.lfMessageFont.lfFaceName;
}

} // namespace

int toDevice(int logical, UINT dpi)
{
    // MulDiv rounds to the nearest: 5 at 144 dpi is 7.5 and gives 8, and toLogical brings 8 back
    // to 5.
    return MulDiv(logical, int(dpi), 96);
}

int toLogical(int device, UINT dpi)
{
    return MulDiv(device, 96, int(dpi));
}

UINT dpiOfWindow(HWND hwnd)
{
    const UINT dpi = hwnd ? GetDpiForWindow(hwnd) : 0;
    return dpi ? dpi : 96;
}

namespace {

HFONT createFont(const TFontRec& font, const std::wstring& face, int height)
{
    return CreateFontW(height, 0, 0, 0, font.style & fsBold ? FW_BOLD : FW_NORMAL,
                       font.style & fsItalic, font.style & fsUnderline, font.style & fsStrikeOut,
                       font.charSet, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                       DEFAULT_PITCH | FF_DONTCARE, face.c_str());
}

// False for a bitmap face that has no size for characters `pixels` high: GDI would draw
// its nearest size instead (at 200 %, the 96-dpi one).
bool drawsAtHeight(HFONT font, int pixels)
{
    HDC dc = GetDC(nullptr);
    HGDIOBJ previous = SelectObject(dc, font);
    TEXTMETRICW metrics{};
    const bool known = GetTextMetricsW(dc, &metrics);
    SelectObject(dc, previous);
    ReleaseDC(nullptr, dc);
    if (!known || metrics.tmPitchAndFamily & (TMPF_VECTOR | TMPF_TRUETYPE))
        return true;
    return std::abs(metrics.tmHeight - metrics.tmInternalLeading - pixels) <= 1;
}

} // namespace

HFONT makeFont(const TFontRec& font, bool namedFace, UINT dpi)
{
    const int pixels = MulDiv(std::max<int>(font.size, 1), int(dpi), 72);
    if (namedFace) {
        HFONT named = createFont(font, toWide(font.name), -pixels);
        if (drawsAtHeight(named, pixels))
            return named;
        DeleteObject(named); // as for missing glyphs: the message font at the size
    }
    return createFont(font, messageFace(), -pixels);
}

// Installed: the family enumerates. Its glyphs: those GDI finds in the face it selects
// for the name, which is the face itself once it is installed.
std::bitset<256> glyphsOfFace(const std::string& name)
{
    std::bitset<256> glyphs;
    const std::wstring face = toWide(name);
    // An empty name would enumerate every family and so count as found; a name of LF_FACESIZE
    // characters leaves no room for the terminator.
    if (face.empty() || face.size() >= LF_FACESIZE)
        return glyphs;
    LOGFONTW wanted{};
    wanted.lfCharSet = DEFAULT_CHARSET;
    face.copy(wanted.lfFaceName, LF_FACESIZE - 1);
    bool found = false;
    HDC dc = GetDC(nullptr);
    EnumFontFamiliesExW(
        dc, &wanted,
        [](const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM found) -> int {
            *reinterpret_cast<bool*>(found) = true;
            return 0;
        },
        reinterpret_cast<LPARAM>(&found), 0);
    if (found) {
        HFONT font = CreateFontW(0, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                                 OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                                 DEFAULT_PITCH | FF_DONTCARE, face.c_str());
        HGDIOBJ previous = SelectObject(dc, font);
        std::string all;
        for (int c = 0x20; c <= 0xFF; ++c)
            all += char(c);
        const std::wstring characters = toWide(all);
        std::vector<WORD> indices(characters.size());
        // Bit 0x20 + i stands for character i only if each byte became one wide character;
        // otherwise no bit is set.
        if (characters.size() == all.size() &&
            GetGlyphIndicesW(dc, characters.c_str(), int(characters.size()), indices.data(),
                             GGI_MARK_NONEXISTING_GLYPHS) != GDI_ERROR)
            for (std::size_t i = 0; i < indices.size(); ++i)
                glyphs.set(0x20 + i, indices[i] != 0xFFFF);
        // The font must be out of the device context before it can be deleted.
        SelectObject(dc, previous);
        DeleteObject(font);
    }
    ReleaseDC(nullptr, dc);
    return glyphs;
}

} // namespace flowkit
