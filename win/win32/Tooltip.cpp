/*
 * Keeps at most one tooltip window per object: the first non-empty hint creates it, later ones
 * replace its text, and an empty one destroys it with its font. The font record is shared by every
 * Tooltip and read only when a font is made, so an existing tooltip takes a new record at its next
 * applyFont.
 */
#include "win/win32/Tooltip.h"

#include "win/FontFaces.h"
#include "win/win32/DpiFonts.h"
#include "win/win32/WideText.h"

#include <commctrl.h>

namespace flowkit {

namespace {

TFontRec fontRecord{"Tahoma", 8, 0, 0, 1};

} // namespace

void Tooltip::setFontRecord(const TFontRec& font)
{
    fontRecord = font;
}

Tooltip::~Tooltip()
{
    drop();
}

void Tooltip::drop()
{
    // The tooltip's owner takes it along when it is destroyed, so the handle may already be stale
    // here.
    if (tooltip_ && IsWindow(tooltip_))
        DestroyWindow(tooltip_);
    tooltip_ = nullptr;
    if (font_)
        DeleteObject(font_);
    font_ = nullptr;
}

// In the tooltips' face where it draws the hint, else the message font; the font it
// replaces is deleted.
void Tooltip::applyFont(HWND window)
{
    HFONT old = font_;
    font_ = makeFont(fontRecord, faceDrawsText(fontRecord.name, text_), dpiOfWindow(window));
    SendMessageW(tooltip_, WM_SETFONT, reinterpret_cast<WPARAM>(font_), FALSE);
    if (old)
        DeleteObject(old);
}

void Tooltip::rescale(HWND window)
{
    if (window && tooltip_)
        applyFont(window);
}

void Tooltip::set(HWND window, const std::string& text)
{
    text_ = text;
    if (text.empty()) {
        drop();
        return;
    }
    if (!tooltip_) {
        tooltip_ = CreateWindowExW(
            WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_NOPREFIX | TTS_ALWAYSTIP, 0, 0,
            0, 0, GetAncestor(window, GA_ROOT), nullptr, GetModuleHandleW(nullptr), nullptr);
        if (!tooltip_)
            return;
        applyFont(window);
    }
    std::wstring wide = toWide(text);
    TTTOOLINFOW tool{};
    tool.cbSize = sizeof tool;
    tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    tool.hwnd = GetParent(window) ? GetParent(window) : window;
    tool.uId = reinterpret_cast<UINT_PTR>(window);
    tool.lpszText = wide.data();
    // The parent and uId identify the tool, so removing it first leaves one tool for the window,
    // with the new text.
    SendMessageW(tooltip_, TTM_DELTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    SendMessageW(tooltip_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
}

} // namespace flowkit
