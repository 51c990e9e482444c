/*
 * Asks the window to draw itself with WM_PRINT into the device context that paintedPixels
 * supplies.
 */
#include "tests/support/Grab.h"

#include "tests/support/win32/Window.h"
#include "win/TControl.h"

namespace flowkit {

PixelImage grab(const TControl& control)
{
    HWND hwnd = windowOf(control);
    if (!hwnd)
        return {};
    // A control with its edge; a form: its client area.
    RECT r{};
    const bool whole = control.parent() != nullptr;
    if (whole)
        GetWindowRect(hwnd, &r);
    else
        GetClientRect(hwnd, &r);
    // GetWindowRect answers in screen coordinates, so only differences count: left 300 and right
    // 420 give a width of 120.
    return paintedPixels(int(r.right - r.left), int(r.bottom - r.top), [&](HDC dc) {
        SendMessageW(hwnd, WM_PRINT, reinterpret_cast<WPARAM>(dc),
                     PRF_CLIENT | PRF_ERASEBKGND | PRF_CHILDREN | (whole ? PRF_NONCLIENT : 0));
    });
}

} // namespace flowkit
