// A native window on Qt: a widget of the layer's, owned by it, with what every kind of
// window does (geometry, colours, font, visibility, focus, cursor, tooltip, accessible
// name). Each kind adds its own in a file of its own: QtForm, QtLineBox, QtMemoBox,
// QtLabel, QtImage.
#pragma once

#include "win/Native.h"
#include "win/qt/PaletteFollower.h"

#include <memory>

class QObject;
class QWidget;

namespace flowkit {

class NavigationKeys;
class QtWindow;
class WidgetEvents;

// A widget of a class of our own, which reports what only it sees to the window it
// stands for (qtWindow()), from when that window has been made until it goes.
class WindowWidget
{
public:
    QtWindow* qtWindow() const { return window_; }

private:
    friend class QtWindow;
    QtWindow* window_ = nullptr;
};

class QtWindow : public virtual NativeWindow, private PaletteFollower
{
public:
    // Takes `widget` as this window's own; a child of `parent`'s widget when there is a
    // parent (best made inside it: see the constructor). Its events go to `events`, and
    // `own`, the same widget when its class is one of ours, reports to this window.
    QtWindow(QWidget* widget, NativeEvents& events, QtWindow* parent, WindowWidget* own = nullptr);
    // Deletes the widget when it is still there; neither the widget nor its events
    // report anything from then on.
    ~QtWindow() override;

    // Null once Qt has deleted it together with its parent.
    QWidget* widget() const { return widget_; }
    NativeEvents& events() const { return events_; }
    int edge() const { return edge_; }

    bool exists() const override { return widget_ != nullptr; }
    void setBounds(Bounds bounds) override;
    Bounds bounds() const override;
    // The size inside the edge, in pixels at 96 dots per inch (Qt scales them itself).
    Extent clientSize() const override;
    void setEdge(int width) override;
    void setColors(TColor background, TColor text) override;
    void setFont(const TFontRec& font, bool namedFace) override;
    // A window's title; the kinds with a text of their own show that instead.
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
    // A frame-based box created sunken: its thin border is drawn in the palette's window
    // text, which then takes the border's colour.
    bool thinBorderInWindowText_ = false;

private:
    // The desktop's palette has changed: the colours are taken from it anew.
    void followDesktopPalette() override;
    void applyColors();

    QWidget* widget_;
    NativeEvents& events_;
    WindowWidget* own_;                    // the widget, when its class is one of ours
    WidgetEvents* router_;                 // owned by the widget
    std::unique_ptr<NavigationKeys> keys_; // while a tab stop
    int edge_ = 0;
    TColor background_ = 0;
    TColor text_ = 0;
    long long appliedPalette_ = 0; // the desktop's palette the colours were taken from
};

// The Qt window of a native window of the layer's (null for none).
QtWindow* qtWindowOf(NativeWindow* window);

} // namespace flowkit
