// A form on Qt: a top-level widget whose outer size is its client area plus the frame the
// layer assumes for its border style (Qt cannot tell the desktop's frame).
#include "win/qt/FormWidget.h"
#include "win/qt/IconGroup.h"
#include "win/qt/QtWindow.h"

#include "win/TForm.h"

#include <QIcon>

#include <algorithm>

namespace flowkit {

namespace {

// The frame around the client area: its width on each side and the title bar.
Extent frameOf(BorderStyle style)
{
    // Without a frame the outer size and the client size are equal.
    if (style == BorderStyle::none)
        return {0, 0};
    // The sides count twice, left and right as well as top and bottom; the title bar is added to
    // the height once.
    return {2 * formFrameWidth, 2 * formFrameWidth + formTitleHeight};
}

class QtForm final : public QtWindow, public NativeForm
{
public:
    explicit QtForm(NativeEvents& events) : QtForm(new FormWidget(), events) {}
    QtForm(FormWidget* widget, NativeEvents& events) : QtWindow(widget, events, nullptr, widget)
    {
        setBorderStyle(BorderStyle::sizeable, true);
    }

    void setBounds(Bounds bounds) override
    {
        QWidget* w = widget();
        const Extent frame = frameOf(style_);
        // An outer size smaller than the frame gives an empty client area, not a negative one.
        const int cw = std::max(bounds.width - frame.width, 0);
        const int ch = std::max(bounds.height - frame.height, 0);
        if (style_ != BorderStyle::sizeable) {
            w->setFixedSize(cw, ch); // the user cannot resize it
        } else {
            // setFixedSize sets both the minimum and the maximum, so a form that was fixed before
            // would not follow resize until both are released.
            w->setMinimumSize(0, 0);
            w->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
            w->resize(cw, ch);
        }
        w->move(bounds.left, bounds.top);
    }

    Bounds bounds() const override
    {
        const QWidget* w = widget();
        const Extent frame = frameOf(style_);
        return {w->x(), w->y(), w->width() + frame.width, w->height() + frame.height};
    }

    Extent clientSize() const override { return {widget()->width(), widget()->height()}; }

    // The outer size stays; the client area follows the new frame.
    void setBorderStyle(BorderStyle style, bool) override
    {
        QWidget* w = widget();
        // Must be read before style_ changes, since bounds() adds the frame of the current style.
        // Going from sizeable to none, the client area then grows by exactly the frame given up.
        const Bounds outer = bounds();
        style_ = style;
        Qt::WindowFlags flags = Qt::Window;
        switch (style) {
        case BorderStyle::none:
            flags |= Qt::FramelessWindowHint;
            break;
        case BorderStyle::single:
            flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                     Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint;
            break;
        case BorderStyle::dialog:
            flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                     Qt::WindowCloseButtonHint;
            break;
        case BorderStyle::sizeable:
            break;
        }
        const bool wasVisible = w->isVisible();
        // Qt hides a widget whose window flags change, which is why its visibility is read first
        // and a visible form is shown again.
        w->setWindowFlags(flags);
        setBounds(outer);
        if (wasVisible)
            w->show();
    }

    void setClientSize(Extent size) override
    {
        const Extent frame = frameOf(style_);
        // Adds the frame that setBounds() takes off again, so a form of fixed size also gets its
        // new limits.
        setBounds(
            {widget()->x(), widget()->y(), size.width + frame.width, size.height + frame.height});
    }

    bool setIcon(const std::string& name) override
    {
        const QIcon icon = loadIcon(name);
        if (icon.isNull())
            return false;
        widget()->setWindowIcon(icon);
        return true;
    }

    void activate() override { widget()->activateWindow(); }
    void close() override { widget()->close(); }

private:
    BorderStyle style_ = BorderStyle::sizeable;
};

} // namespace

std::unique_ptr<NativeForm> createForm(NativeEvents& events, bool)
{
    return std::make_unique<QtForm>(events);
}

} // namespace flowkit
