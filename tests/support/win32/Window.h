// The Win32 windows and objects of a control, for tests that look at what Windows itself
// makes of it (its styles, font, tooltip, accessibility) or send it messages.
#pragma once

#include "core/PixelImage.h"

#include <windows.h>

#include <functional>
#include <string>
#include <string_view>

namespace flowkit {

class TControl;

// Null when the control has no window (it went with its form's).
HWND windowOf(const TControl& control);
// The font the control's window draws its text in.
HFONT fontOf(const TControl& control);
// The tooltip window that shows the control's hint; null while it has none.
HWND tooltipOf(const TControl& control);

// The text of a window, and texts as Windows-1251 and UTF-16 (a character with no
// Windows-1251 form becomes "?").
std::wstring windowTextOf(HWND hwnd);
std::string toCp1251(std::wstring_view text);
std::wstring toWideText(std::string_view cp1251);

// The pixels that `paint` draws into a device context of width x height pixels (a
// top-down 32-bit bitmap); empty when there is no such bitmap.
PixelImage paintedPixels(int width, int height, const std::function<void(HDC)>& paint);

} // namespace flowkit
