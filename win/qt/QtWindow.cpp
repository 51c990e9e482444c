#include "win/qt/QtWindow.h"

#include "win/qt/DesktopPalette.h"
#include "win/qt/Edges.h"
#include "win/qt/NavigationKeys.h"
#include "win/qt/QtFonts.h"
#include "win/qt/QtStyles.h"
#include "win/qt/QtText.h"
#include "win/qt/WidgetEvents.h"

#include <QWidget>

#include <algorithm>

namespace flowkit {

QtWindow::QtWindow(QWidget* widget, NativeEvents& events, QtWindow* parent, WindowWidget* own)
    : widget_(widget), events_(events), own_(own)
{
    if (parent && parent->widget()) {
        // The kinds make their widget inside the parent already, so that it starts in the
        // parent's font instead of laying itself out in the application's first.
        if (widget->parentWidget() != parent->widget())
            widget->setParent(parent->widget()); // a child, no longer a window of its own
        // No size until it is given bounds (Qt starts every window at 640 × 480, which a
        // control that renders for its size would render first).
        widget->setGeometry(0, 0, 0, 0);
    }
    // Deleted with its parent: forget it.
    QObject::connect(widget, &QObject::destroyed, [this] { widget_ = nullptr; });
    router_ = new WidgetEvents(*widget, events, *this);
    widget->setFocusPolicy(Qt::NoFocus);
    if (own_)
        own_->window_ = this;
}

QtWindow::~QtWindow()
{
    if (!widget_)
        return;
    router_->forget();
    if (own_)
        own_->window_ = nullptr;
    // Deleting it also takes it out of its parent.
    delete widget_;
}

QtWindow* qtWindowOf(NativeWindow* window)
{
    return dynamic_cast<QtWindow*>(window);
}

void QtWindow::setBounds(Bounds bounds)
{
    widget_->setGeometry(bounds.left, bounds.top, bounds.width, bounds.height);
}

Bounds QtWindow::bounds() const
{
    return {widget_->x(), widget_->y(), widget_->width(), widget_->height()};
}

Extent QtWindow::clientSize() const
{
    return {std::max(widget_->width() - 2 * edge_, 0), std::max(widget_->height() - 2 * edge_, 0)};
}

void QtWindow::setEdge(int width)
{
    edge_ = width;
    applyEdge(widget_, width);
}

void QtWindow::setColors(TColor background, TColor text)
{
    background_ = background;
    text_ = text;
    applyColors();
}

void QtWindow::followDesktopPalette()
{
    if (appliedPalette_ != desktopPaletteKey())
        applyColors();
}

void QtWindow::applyColors()
{
    applyPalette(widget_, background_, text_, thinBorderInWindowText_);
    appliedPalette_ = desktopPaletteKey();
}

void QtWindow::setFont(const TFontRec& font, bool namedFace)
{
    widget_->setFont(toQFont(font, namedFace));
}

void QtWindow::setText(std::u16string_view text)
{
    widget_->setWindowTitle(unitsToQt(text));
}

std::u16string QtWindow::text() const
{
    return unitsOf(widget_->windowTitle());
}

void QtWindow::setVisible(bool on)
{
    widget_->setVisible(on);
}

bool QtWindow::showing() const
{
    return widget_->isVisible();
}

void QtWindow::setEnabled(bool on)
{
    widget_->setEnabled(on);
}

bool QtWindow::enabled() const
{
    return widget_->isEnabled();
}

void QtWindow::setCursor(Cursor cursor)
{
    if (cursor == Cursor::none)
        widget_->unsetCursor();
    else
        widget_->setCursor(toQtCursor(cursor));
}

void QtWindow::setHint(const std::string& text)
{
    widget_->setToolTip(toQt(text));
}

void QtWindow::setAccessibleName(const std::string& name)
{
    widget_->setAccessibleName(toQt(name));
}

void QtWindow::setTabStop(bool on)
{
    widget_->setFocusPolicy(on ? Qt::StrongFocus : Qt::NoFocus);
    if (on)
        keys_ = std::make_unique<NavigationKeys>(widget_, events_);
    else
        keys_.reset();
}

void QtWindow::setFocus()
{
    widget_->setFocus(Qt::OtherFocusReason);
}

void QtWindow::focusByKeyboard(bool forward)
{
    widget_->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
}

bool QtWindow::focused() const
{
    return widget_->hasFocus();
}

void QtWindow::invalidate()
{
    widget_->update();
}

} // namespace flowkit
