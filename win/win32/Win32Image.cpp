// An image on Win32: a window of our own class that paints the picture its events give,
// scaled to the display, and tells assistive technology the picture's text.
#include "win/ScaledImage.h"
#include "win/win32/DpiFonts.h"
#include "win/win32/WideText.h"
#include "win/win32/Win32Window.h"
#include "win/win32/WindowClasses.h"

namespace flowkit {

namespace {

class Win32Image final : public Win32Window, public NativeImage
{
public:
    Win32Image(HWND parent, NativeEvents& events) : Win32Window(events)
    {
        attach(createChildWindow(imageClass(), 0, 0, parent));
    }

    Extent imageSize() const override
    {
        const Extent client = clientSize();
        const UINT dpi = dpiOfWindow(hwnd());
        return {toLogical(client.width, dpi), toLogical(client.height, dpi)};
    }

    void setAccessibleValue(const std::string& text) override
    {
        value_ = text;
        // Also the window's text, for tools that read that.
        SetWindowTextW(hwnd(), toWide(text).c_str());
        // Announced as a change of its value and of its text (the name a reader may show).
        NotifyWinEvent(EVENT_OBJECT_VALUECHANGE, hwnd(), OBJID_CLIENT, CHILDID_SELF);
        NotifyWinEvent(EVENT_OBJECT_NAMECHANGE, hwnd(), OBJID_WINDOW, CHILDID_SELF);
    }

private:
    // Assistive technology reads it as a static text whose value is the picture's text.
    bool showsPicture() const override { return true; }
    std::string accessibleValue() const override { return value_; }

    bool handle(UINT message, WPARAM wParam, LPARAM, LRESULT& result) override
    {
        switch (message) {
        case WM_ERASEBKGND:
            result = 1; // the paint covers every pixel
            return true;
        case WM_PAINT: {
            PAINTSTRUCT paint;
            HDC dc = BeginPaint(hwnd(), &paint);
            paintPicture(dc);
            EndPaint(hwnd(), &paint);
            result = 0;
            return true;
        }
        case WM_PRINTCLIENT:
            paintPicture(reinterpret_cast<HDC>(wParam));
            result = 0;
            return true;
        default:
            return false;
        }
    }

    // Copies the picture to the top-left corner of the client area, scaled to the display;
    // what it does not cover gets the background colour.
    void paintPicture(HDC dc)
    {
        RECT client{};
        GetClientRect(hwnd(), &client);
        PixelView image = events().picture();
        const UINT dpi = dpiOfWindow(hwnd());
        PixelImage scaled;
        if (dpi != 96 && image.pixels) {
            scaled = scaledImage(image, toDevice(image.width, dpi), toDevice(image.height, dpi));
            image = PixelView{scaled.width, scaled.height, scaled.pixels.data()};
        }
        int width = 0;
        int height = 0;
        if (image.pixels && image.width > 0 && image.height > 0) {
            BITMAPINFO info{};
            info.bmiHeader.biSize = sizeof info.bmiHeader;
            info.bmiHeader.biWidth = image.width;
            info.bmiHeader.biHeight = -image.height; // top-down, as PixelView's rows
            info.bmiHeader.biPlanes = 1;
            info.bmiHeader.biBitCount = 32; // 0xFFRRGGBB is B, G, R, A in memory
            info.bmiHeader.biCompression = BI_RGB;
            SetDIBitsToDevice(dc, 0, 0, DWORD(image.width), DWORD(image.height), 0, 0, 0,
                              UINT(image.height), image.pixels, &info, DIB_RGB_COLORS);
            width = image.width;
            height = image.height;
        }
        const RECT right{width, 0, client.right, client.bottom};
        const RECT below{0, height, width < client.right ? width : client.right, client.bottom};
        if (right.left < right.right)
            FillRect(dc, &right, colors().brush());
        if (below.top < below.bottom)
            FillRect(dc, &below, colors().brush());
    }

    std::string value_;
};

} // namespace

std::unique_ptr<NativeImage> createImage(NativeWindow& parent, NativeEvents& events)
{
    return std::make_unique<Win32Image>(win32WindowOf(&parent)->hwnd(), events);
}

} // namespace flowkit
