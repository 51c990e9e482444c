/*
 * Reaches through a control's implementation to its native Win32 window, and turns system strings
 * and GDI drawing into plain values a test can compare. The three handle getters share one lookup
 * and hand out handles they do not own. Painting goes to a private memory bitmap, so nothing has
 * to be on the screen.
 */
#include "tests/support/win32/Window.h"

#include "core/Cp1251.h"
#include "win/TControlImpl.h"
#include "win/win32/Win32Window.h"

#include <cstddef>
#include <cstdint>

namespace flowkit {

namespace {

// The result can be null, so each getter tests it before asking for a handle.
const Win32Window* win32Of(const TControl& control)
{
    return win32WindowOf(implOf(control).native.get());
}

} // namespace

HWND windowOf(const TControl& control)
{
    const Win32Window* window = win32Of(control);
    return window ? window->hwnd() : nullptr;
}

HFONT fontOf(const TControl& control)
{
    const Win32Window* window = win32Of(control);
    return window ? window->font() : nullptr;
}

HWND tooltipOf(const TControl& control)
{
    const Win32Window* window = win32Of(control);
    return window ? window->tooltipWindow() : nullptr;
}

std::wstring windowTextOf(HWND hwnd)
{
    const std::u16string text = windowText(hwnd);
    // Both character types are 16 bits wide on Windows, so units copy one for one and surrogate
    // pairs survive.
    return {text.begin(), text.end()};
}

std::string toCp1251(std::wstring_view text)
{
    return utf16ToCp1251(
        std::u16string_view(reinterpret_cast<const char16_t*>(text.data()), text.size()));
}

std::wstring toWideText(std::string_view cp1251)
{
    const std::u16string text = cp1251ToUtf16(cp1251);
    return {text.begin(), text.end()};
}

PixelImage paintedPixels(int width, int height, const std::function<void(HDC)>& paint)
{
    PixelImage out;
    if (width <= 0 || height <= 0)
        return out;
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height; // top-down
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HDC screen = GetDC(nullptr);
    HDC dc = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    ReleaseDC(nullptr, screen);
    if (bitmap && dc) {
        HGDIOBJ previous = SelectObject(dc, bitmap);
        paint(dc);
        // GDI may batch drawing calls; flushing completes them before the bitmap's memory is read
        // directly.
        GdiFlush();
        const auto* pixels = static_cast<const std::uint32_t*>(bits);
        out.width = width;
        out.height = height;
        out.pixels.resize(std::size_t(width) * std::size_t(height));
        // Rows of 32-bit pixels have no padding, so one index covers the image. The top byte is
        // replaced by full opacity: 0x00FF0000 becomes 0xFFFF0000.
        for (std::size_t i = 0; i < out.pixels.size(); ++i)
            out.pixels[i] = 0xFF000000u | (pixels[i] & 0xFFFFFFu);
        // A bitmap must not be deleted while selected into a device context.
        SelectObject(dc, previous);
    }
    if (bitmap)
        DeleteObject(bitmap);
    if (dc)
        DeleteDC(dc);
    return out;
}

} // namespace flowkit
