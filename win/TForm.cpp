#include "TForm.h"

#include "TApplication.h"
#include "TControlImpl.h"

#include <QCloseEvent>
#include <QIcon>
#include <QKeyEvent>
#include <QLineEdit>
#include <QWidget>

#include <algorithm>
#include <vector>

namespace flowkit {

namespace {

// The window of a form: asks its form before it closes.
class FormWidget : public QWidget
{
public:
    explicit FormWidget(TForm* form) : QWidget(nullptr, Qt::Window), form_(form) {}
    void forget() { form_ = nullptr; }

protected:
    void closeEvent(QCloseEvent* event) override
    {
        if (form_ && form_->onCloseQuery && !form_->onCloseQuery()) {
            event->ignore();
            return;
        }
        event->accept();
        TApplication* app = TApplication::instance();
        if (form_ && app && app->mainForm() == form_)
            app->terminate();
    }

private:
    TForm* form_;
};

} // namespace

// Moves the focus among the form's tab stops with Tab, Shift+Tab and, in single-line boxes,
// the arrow and page keys.
class Navigation : public QObject
{
public:
    Navigation(TForm* form, QObject* parent) : QObject(parent), form_(form) {}
    bool on = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!on || event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))
            return false;
        const bool singleLine = qobject_cast<QLineEdit*>(watched) != nullptr;
        int step = 0;
        switch (key->key()) {
        case Qt::Key_Tab:
            step = key->modifiers() & Qt::ShiftModifier ? -1 : 1;
            break;
        case Qt::Key_Backtab:
            step = -1;
            break;
        case Qt::Key_Up:
        case Qt::Key_PageUp:
            step = singleLine ? -1 : 0;
            break;
        case Qt::Key_Down:
        case Qt::Key_PageDown:
            step = singleLine ? 1 : 0;
            break;
        default:
            break;
        }
        if (step == 0)
            return false;
        form_->focusNext(controlOf(watched), step > 0);
        return true;
    }

private:
    TControl* controlOf(QObject* widget) const;
    TForm* form_;
};

struct TForm::FormData
{
    FormWidget* widget = nullptr; // owned through TControl
    Navigation* navigation = nullptr;
    std::vector<TControl*> tabStops; // in tab order
    std::string caption;
    int borderStyle = borderSizeable;
    bool hasIcon = false;
};

TControl* Navigation::controlOf(QObject* widget) const
{
    for (TControl* c : form_->f_->tabStops)
        if (implOf(*c).widget == widget)
            return c;
    return nullptr;
}

TForm::TForm() : TControl(nullptr), f_(std::make_unique<FormData>())
{
    impl().form = this;
    f_->widget = new FormWidget(this);
    f_->navigation = new Navigation(this, f_->widget);
    attachWidget(*this, f_->widget, false, false);
    setBorderStyle(borderSizeable);
    if (TApplication* app = TApplication::instance())
        app->formCreated(this);
}

TForm::~TForm()
{
    // Controls that outlive their form (their widgets went with its widget) no longer
    // have a form to leave.
    for (TControl* c : f_->tabStops)
        implOf(*c).form = nullptr;
    if (impl().widget)
        f_->widget->forget();
    if (TApplication* app = TApplication::instance())
        app->formDestroyed(this);
}

static bool hasTitleBar(int style)
{
    return style != borderNone;
}

static bool fixedSize(int style)
{
    return style != borderSizeable;
}

void TForm::setBounds(int left, int top, int width, int height)
{
    QWidget* w = impl().widget;
    if (!w)
        return;
    const bool title = hasTitleBar(f_->borderStyle);
    const int cw = std::max(width - (title ? 2 * formFrameWidth : 0), 0);
    const int ch = std::max(height - (title ? 2 * formFrameWidth + formTitleHeight : 0), 0);
    if (fixedSize(f_->borderStyle)) {
        w->setFixedSize(cw, ch);
    } else {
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

void TForm::setBorderStyle(int style)
{
    QWidget* w = impl().widget;
    if (!w)
        return;
    const int outerWidth = width();
    const int outerHeight = height();
    f_->borderStyle = style;
    Qt::WindowFlags flags = Qt::Window;
    switch (style) {
    case borderNone:
        flags |= Qt::FramelessWindowHint;
        break;
    case borderSingle:
        flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint;
        break;
    case borderDialog:
        flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint;
        break;
    default:
        f_->borderStyle = borderSizeable;
        break;
    }
    const bool wasVisible = w->isVisible();
    w->setWindowFlags(flags);
    setBounds(left(), top(), outerWidth, outerHeight);
    if (wasVisible)
        w->show();
}

int TForm::borderStyle() const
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
    f_->navigation->on = on;
}

void TForm::addTabStop(TControl* control)
{
    auto& stops = f_->tabStops;
    const auto before = [](const TControl* a, const TControl* b) {
        const TControl::Impl& x = implOf(*a);
        const TControl::Impl& y = implOf(*b);
        return x.tabOrder != y.tabOrder ? x.tabOrder < y.tabOrder : x.serial < y.serial;
    };
    stops.insert(std::upper_bound(stops.begin(), stops.end(), control, before), control);
    if (QWidget* w = implOf(*control).widget)
        w->installEventFilter(f_->navigation);
}

void TForm::removeTabStop(TControl* control)
{
    auto& stops = f_->tabStops;
    stops.erase(std::remove(stops.begin(), stops.end(), control), stops.end());
    if (QWidget* w = implOf(*control).widget)
        w->removeEventFilter(f_->navigation);
}

void TForm::focusNext(TControl* from, bool forward)
{
    const auto& stops = f_->tabStops;
    const int n = int(stops.size());
    if (n == 0)
        return;
    int i = int(std::find(stops.begin(), stops.end(), from) - stops.begin());
    if (i == n)
        i = forward ? n - 1 : 0;
    for (int tried = 0; tried < n; ++tried) {
        i = (i + (forward ? 1 : n - 1)) % n;
        QWidget* w = implOf(*stops[i]).widget;
        if (w && w->isVisibleTo(impl().widget) && w->isEnabled()) {
            w->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return;
        }
    }
}

} // namespace flowkit
