/*
 * Translates between a form's outer size, frame included, and the Qt widget's own size, which is
 * the client area. The frame is reckoned from fixed measures chosen by the border style: setBounds
 * subtracts what width and height add back, so the stored style has to be current on both sides.
 * Caption, style and icon flag are kept in FormData. The widget can go before the form, so the
 * methods that use it test it for null.
 */
#include "win/TForm.h"

#include "win/qt/FormNavigation.h"
#include "win/qt/FormWidget.h"
#include "win/qt/IconGroup.h"
#include "win/qt/TControlImpl.h"

#include <QIcon>
#include <QWidget>

#include <algorithm>

namespace flowkit {

struct TForm::FormData
{
    FormNavigation navigation;
    std::string caption;
    BorderStyle borderStyle = BorderStyle::sizeable;
    bool hasIcon = false;
};

TForm::TForm() : TControl(nullptr)
{
    QWidget* widget = createFormWidget();
    // FormData has to exist before childTabStops takes the address of its navigation, and the
    // widget has to be attached before setBorderStyle, which does nothing without one.
    f_ = std::make_unique<FormData>();
    impl().form = this;
    impl().childTabStops = &f_->navigation;
    setCloseQuery(widget, [this] { return closeQuery(); });
    attachWidget(*this, widget, false, false);
    setBorderStyle(BorderStyle::sizeable);
    formMade(*this);
}

TForm::~TForm()
{
    // Controls that outlive their form (their widgets went with its widget) no longer
    // have a form to leave.
    for (TControl* c : f_->navigation.tabStops())
        leaveForm(*c);
    // The navigation dies with f_ after this body, and the close query captures this, so both
    // links are cut here.
    impl().childTabStops = nullptr;
    if (impl().widget)
        setCloseQuery(impl().widget, nullptr);
    formGone(*this);
}

static bool hasTitleBar(BorderStyle style)
{
    return style != BorderStyle::none;
}

static bool fixedSize(BorderStyle style)
{
    return style != BorderStyle::sizeable;
}

void TForm::setBounds(int left, int top, int width, int height)
{
    QWidget* w = impl().widget;
    if (!w)
        return;
    const bool title = hasTitleBar(f_->borderStyle);
    // An outer size smaller than the frame gives a client size of 0, not a negative one.
    const int cw = std::max(width - (title ? 2 * formFrameWidth : 0), 0);
    const int ch = std::max(height - (title ? 2 * formFrameWidth + formTitleHeight : 0), 0);
    if (fixedSize(f_->borderStyle)) {
        w->setFixedSize(cw, ch);
    } else {
        // setFixedSize sets both limits to one size; unless they are lifted, a form that becomes
        // sizeable again would stay held at its old size.
        w->setMinimumSize(0, 0);
        w->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        w->resize(cw, ch);
    }
    w->move(left, top);
    reportResize(*this);
}

int TForm::width() const
{
    const int frame = hasTitleBar(f_->borderStyle) ? 2 * formFrameWidth : 0;
    return clientWidth() + frame;
}

int TForm::height() const
{
    const int frame = hasTitleBar(f_->borderStyle) ? 2 * formFrameWidth + formTitleHeight : 0;
    return clientHeight() + frame;
}

int TForm::clientWidth() const
{
    return impl().widget ? impl().widget->width() : 0;
}

int TForm::clientHeight() const
{
    return impl().widget ? impl().widget->height() : 0;
}

void TForm::setClientSize(int width, int height)
{
    // Adds the current frame, which setBounds takes off again: a client width of 300 goes in as
    // 300 + 2 * formFrameWidth under a title bar and comes out as 300.
    setBounds(left(), top(), std::max(width, 0) + this->width() - clientWidth(),
              std::max(height, 0) + this->height() - clientHeight());
}

void TForm::setCaption(const std::string& caption)
{
    f_->caption = caption;
    if (impl().widget)
        impl().widget->setWindowTitle(toQt(caption));
}

std::string TForm::caption() const
{
    return f_->caption;
}

void TForm::setBorderStyle(BorderStyle style)
{
    QWidget* w = impl().widget;
    if (!w)
        return;
    // Read under the old style; after the assignment below they would count the new frame, and the
    // outer size would change.
    const int outerWidth = width();
    const int outerHeight = height();
    f_->borderStyle = style;
    Qt::WindowFlags flags = Qt::Window;
    switch (style) {
    case BorderStyle::none:
        flags |= Qt::FramelessWindowHint;
        break;
    case BorderStyle::single:
        // CustomizeWindowHint turns off the default decorations, leaving those listed: no maximize
        // button here, and no minimize button either for a dialog.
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
    // setWindowFlags hides the widget, so its visibility is noted first and restored after the new
    // bounds are set.
    const bool wasVisible = w->isVisible();
    w->setWindowFlags(flags);
    setBounds(left(), top(), outerWidth, outerHeight);
    if (wasVisible)
        w->show();
}

BorderStyle TForm::borderStyle() const
{
    return f_->borderStyle;
}

void TForm::setIcon(const std::string& name)
{
    const QIcon icon = loadIcon(name);
    if (icon.isNull() || !impl().widget)
        return;
    impl().widget->setWindowIcon(icon);
    f_->hasIcon = true;
}

bool TForm::hasIcon() const
{
    return f_->hasIcon;
}

void TForm::show()
{
    setVisible(true);
    if (QWidget* w = impl().widget)
        w->activateWindow();
}

void TForm::close()
{
    if (impl().widget)
        impl().widget->close();
}

void TForm::setKeyboardNavigation(bool on)
{
    f_->navigation.setOn(on);
}

} // namespace flowkit
