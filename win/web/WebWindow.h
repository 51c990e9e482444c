// A native window on the page: an element of the page's (Dom.h), with what every kind of
// window does (geometry, colours, font, visibility, focus, cursor, tooltip, accessible
// name). Each kind adds its own in a file of its own: WebForm, WebBox, WebLabel, WebImage.
#pragma once

#include "win/Native.h"
#include "win/web/Dom.h"

namespace flowkit {

class WebWindow : public virtual NativeWindow
{
public:
    // A new element of `kind` inside `parent`'s (none: a form).
    WebWindow(DomKind kind, NativeEvents& events, WebWindow* parent);
    ~WebWindow() override;
    WebWindow(const WebWindow&) = delete;
    WebWindow& operator=(const WebWindow&) = delete;

    int handle() const { return handle_; }
    NativeEvents& events() const { return events_; }

    bool exists() const override;
    void setBounds(Bounds bounds) override;
    Bounds bounds() const override { return bounds_; }
    Extent clientSize() const override;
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

protected:
    Bounds bounds_;

private:
    NativeEvents& events_;
    int handle_;
};

// The page's window of a native window of the layer's.
WebWindow& webWindowOf(NativeWindow& window);

// A Windows-1251 text as the page's UTF-16.
std::u16string toPage(const std::string& cp1251);

} // namespace flowkit
