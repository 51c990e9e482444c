// Every form's behaviour, whatever the window system: the main form (the first form made)
// and the one observer that hears of it, the close query, the focus rules of its tab
// stops, its caption, border and icon, and what a form leaves behind when it goes.
#include "win/TForm.h"

#include "win/ControlEvents.h"
#include "win/Navigation.h"
#include "win/TControlImpl.h"

#include <algorithm>

namespace flowkit {

namespace {

TForm* theMainForm = nullptr;
MainFormObserver* theObserver = nullptr;

NativeForm* nativeFormOf(const TForm& form)
{
    return dynamic_cast<NativeForm*>(nativeOf(form));
}

} // namespace

struct TForm::FormData final : ControlEvents
{
    explicit FormData(TForm& form) : ControlEvents(form) {}

    bool activated() override { return navigation.formActivated(); }
    bool closeRequested() override { return static_cast<TForm&>(control_).closeQuery(); }

    Navigation navigation;
    std::string caption;
    BorderStyle borderStyle = BorderStyle::sizeable;
    bool hasIcon = false;
};

TForm::TForm() : TControl(nullptr), f_(std::make_unique<FormData>(*this))
{
    impl().form = this;
    impl().childTabStops = &f_->navigation;
    attach(createForm(*f_, theMainForm == nullptr), false);
    if (!theMainForm)
        theMainForm = this;
}

TForm::~TForm()
{
    // Controls that outlive their form (their windows go with its window) no longer have
    // a form to leave.
    for (TControl* c : f_->navigation.tabStops()) {
        Impl& d = implOf(*c);
        d.form = nullptr;
        d.tabStops = nullptr;
        d.childTabStops = nullptr;
    }
    impl().childTabStops = nullptr;
    destroyWindow();
    if (theMainForm == this) {
        theMainForm = nullptr;
        if (theObserver)
            theObserver->mainFormDestroyed();
    }
}

TForm* TForm::mainForm()
{
    return theMainForm;
}

void TForm::setMainFormObserver(MainFormObserver* observer)
{
    theObserver = observer;
}

bool TForm::closeQuery()
{
    if (onCloseQuery && !onCloseQuery())
        return false;
    if (theMainForm == this && theObserver)
        theObserver->mainFormClosed();
    return true;
}

void TForm::setClientSize(int width, int height)
{
    if (NativeForm* w = nativeFormOf(*this)) {
        w->setClientSize({std::max(width, 0), std::max(height, 0)});
        reportResize(*this);
    }
}

void TForm::setCaption(const std::string& caption)
{
    f_->caption = caption;
    NativeWindow* w = nativeOf(*this);
    if (!w)
        return;
    w->setText(toUnits(caption));
    if (theMainForm == this && theObserver)
        theObserver->mainFormCaption(caption);
}

std::string TForm::caption() const
{
    return f_->caption;
}

void TForm::setBorderStyle(BorderStyle style)
{
    if (NativeForm* w = nativeFormOf(*this)) {
        f_->borderStyle = style;
        w->setBorderStyle(style, theMainForm == this || theMainForm == nullptr);
        reportResize(*this);
    }
}

BorderStyle TForm::borderStyle() const
{
    return f_->borderStyle;
}

void TForm::setIcon(const std::string& name)
{
    if (NativeForm* w = nativeFormOf(*this))
        if (w->setIcon(name))
            f_->hasIcon = true;
}

bool TForm::hasIcon() const
{
    return f_->hasIcon;
}

void TForm::show()
{
    setVisible(true);
    if (NativeForm* w = nativeFormOf(*this))
        w->activate();
}

void TForm::close()
{
    if (NativeForm* w = nativeFormOf(*this))
        w->close();
}

void TForm::setKeyboardNavigation(bool on)
{
    f_->navigation.setOn(on);
}

} // namespace flowkit
