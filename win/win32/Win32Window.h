// A native window on Win32: a window of the system's class or ours, owned by this object,
// with what every kind of window does (placement at the display's scaling, colours, font,
// text, visibility, focus, cursor, tooltip, accessible name). Its messages run through one
// subclass procedure (WindowProc.cpp) that handles what all windows have in common and
// gives each kind the messages of its own first. Each kind adds its own in a file of its
// own: Win32Form, Win32Box, Win32Label, Win32Image.
//
// Lengths given are pixels at 96 dots per inch; a window is placed at the dots per inch
// of the monitor it shows on, and its client size is in the monitor's pixels (the pixels
// it paints).
#pragma once

#include "win/Native.h"
#include "win/win32/Accessible.h"
#include "win/win32/ColorBrush.h"
#include "win/win32/Tooltip.h"

#include <windows.h>

#include <string>

namespace flowkit {

class Win32Window : public virtual NativeWindow, private AccessibleFacts
{
public:
    explicit Win32Window(NativeEvents& events) : events_(events) {}
    // Destroys the window when it is still there; it reports nothing on the way.
    ~Win32Window() override;
    Win32Window(const Win32Window&) = delete;
    Win32Window& operator=(const Win32Window&) = delete;

    // Null once the window is gone (with its parent or its owner).
    HWND hwnd() const { return hwnd_; }
    // The font the window draws its text in; owned.
    HFONT font() const { return font_; }
    // The tooltip window of the hint; null while there is none.
    HWND tooltipWindow() const { return tooltip_.window(); }
    NativeEvents& events() const { return events_; }

    bool exists() const override { return hwnd_ != nullptr; }
    void setBounds(Bounds bounds) override;
    Bounds bounds() const override { return bounds_; }
    Extent clientSize() const override;
    // WS_EX_CLIENTEDGE for 2 pixels, WS_BORDER for 1.
    void setEdge(int width) override;
    void setColors(TColor background, TColor text) override;
    void setFont(const TFontRec& font, bool namedFace) override;
    void setText(std::u16string_view text) override;
    std::u16string text() const override;
    void setVisible(bool on) override;
    bool showing() const override;
    void setEnabled(bool on) override;
    bool enabled() const override;
    void setCursor(Cursor cursor) override;
    void setHint(const std::string& text) override;
    void setAccessibleName(const std::string& name) override;
    void setTabStop(bool on) override;
    void setFocus() override;
    void focusByKeyboard(bool forward) override;
    bool focused() const override;
    void invalidate() override;

    // A child at a new scaling: its font and tooltip made for its dots per inch now, and
    // its place; then it reports its client size.
    void rescale();
    // The colours of its text and background for WM_CTLCOLOR*; returns the brush.
    HBRUSH paintColors(HDC dc) const { return colors_.paint(dc); }
    // A notification (the code of WM_COMMAND) its parent received from it.
    virtual void command(int code) { (void)code; }

protected:
    // Takes `hwnd` as this window's own and routes its messages; null: none could be made.
    void attach(HWND hwnd);
    // Gives up the window without destroying it; its messages no longer come here.
    HWND detach();
    // Puts `hwnd` in the place of the window (the window behind it destroyed) with the
    // same font; the caller places it (setBounds) and gives it its hint (refreshHint).
    void replace(HWND hwnd);
    void refreshHint() { tooltip_.set(hwnd_, hint_); }
    // The tooltip's font made anew at the window's dots per inch now.
    void rescaleHint() { tooltip_.rescale(hwnd_); }
    // A kind's own handling of a message, before the common one; true: handled, with
    // `result` as the answer.
    virtual bool handle(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);
    // The font made anew at the window's dots per inch now.
    void remakeFont();

    const ColorBrush& colors() const { return colors_; }
    int edge() const { return edge_; }

    Bounds bounds_; // as given, at 96 dots per inch
    // A child window; a form is not (its focus and caption are its own business).
    bool child_ = true;
    // Single-line boxes: each message of the user's input is told (inputBegins, inputEnds).
    bool watchesInput_ = false;

private:
    // WindowProc.cpp: the subclass procedure and the routing of the common messages.
    static LRESULT CALLBACK procedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam,
                                      UINT_PTR, DWORD_PTR reference);
    LRESULT route(UINT message, WPARAM wParam, LPARAM lParam);
    void trackMouse();

    // AccessibleFacts; an image tells of its picture itself.
    std::string accessibleName() const override { return accessibleName_; }
    bool showsPicture() const override { return false; }
    std::string accessibleValue() const override { return {}; }

    HWND hwnd_ = nullptr;
    NativeEvents& events_;
    TFontRec fontRecord_;
    bool namedFace_ = false;
    HFONT font_ = nullptr;
    ColorBrush colors_;
    HCURSOR cursor_ = nullptr; // null: the class's own
    Tooltip tooltip_;
    std::string hint_;
    std::string accessibleName_;
    int edge_ = 0;
    bool tabStop_ = false;
    bool mouseInside_ = false;
    bool inInputReport_ = false;
};

// The text of any window.
std::u16string windowText(HWND hwnd);

// The window of the layer's that `hwnd` is; null for any other window.
Win32Window* win32WindowOf(HWND hwnd);
// The Win32 window of a native window of the layer's (null for none).
Win32Window* win32WindowOf(NativeWindow* window);

} // namespace flowkit
