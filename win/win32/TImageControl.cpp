#include "win/TImageControl.h"

#include "win/win32/TControlImpl.h"

namespace flowkit {

namespace {

// Copies the picture to the top-left corner of the client area, scaled to the display;
// what it does not cover gets the background colour.
void paintImage(TControl& control, HDC dc)
{
    TControl::Impl& d = implOf(control);
    RECT client{};
    GetClientRect(d.hwnd, &client);
    PixelView image = d.imageSource ? d.imageSource() : PixelView{};
    // Above 96 dots per inch the picture is shown scaled to the display.
    const UINT dpi = dpiOf(control);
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
        FillRect(dc, &right, d.brush);
    if (below.top < below.bottom)
        FillRect(dc, &below, d.brush);
}

} // namespace

TImageControl::TImageControl(TControl* parent) : TControl(parent)
{
    createWindow(*this, imageClass(), 0, 0, false);
    Impl& d = impl();
    d.isImage = true;
    d.handler = [this](UINT message, WPARAM wParam, LPARAM, LRESULT& result) {
        switch (message) {
        case WM_ERASEBKGND:
            result = 1; // the paint covers every pixel
            return true;
        case WM_PAINT: {
            PAINTSTRUCT paint;
            HDC dc = BeginPaint(impl().hwnd, &paint);
            paintImage(*this, dc);
            EndPaint(impl().hwnd, &paint);
            result = 0;
            return true;
        }
        case WM_PRINTCLIENT:
            paintImage(*this, reinterpret_cast<HDC>(wParam));
            result = 0;
            return true;
        default:
            return false;
        }
    };
}

TImageControl::~TImageControl()
{
    impl().handler = nullptr;
    impl().imageSource = nullptr;
}

void TImageControl::setImageSource(std::function<PixelView()> source)
{
    impl().imageSource = std::move(source);
    invalidate();
}

int TImageControl::imageWidth() const
{
    return toLogical(clientWidth(), dpiOf(*this));
}

int TImageControl::imageHeight() const
{
    return toLogical(clientHeight(), dpiOf(*this));
}

void TImageControl::setAccessibleText(const std::string& text)
{
    Impl& d = impl();
    if (!d.hwnd || text == d.accessibleValue)
        return;
    d.accessibleValue = text;
    // Also the window's text, for tools that read that.
    SetWindowTextW(d.hwnd, toWide(text).c_str());
    // Announced as a change of its value and of its text (the name a reader may show).
    NotifyWinEvent(EVENT_OBJECT_VALUECHANGE, d.hwnd, OBJID_CLIENT, CHILDID_SELF);
    NotifyWinEvent(EVENT_OBJECT_NAMECHANGE, d.hwnd, OBJID_WINDOW, CHILDID_SELF);
}

} // namespace flowkit
