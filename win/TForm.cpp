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

} // namespace

// A form's events, and what they and the form keep: the navigation of its tab stops,
// which its controls report to as long as its window is there, and the form's own
// settings. A form is the main form until its events go, after its window.
struct TForm::FormEvents final : ControlEvents
{
    explicit FormEvents(TForm& form) : ControlEvents(form), form(&form) {}
    ~FormEvents() override
    {
        if (theMainForm == form) {
            theMainForm = nullptr;
            if (theObserver)
                theObserver->mainFormDestroyed();
        }
    }

    bool activated() override { return navigation.formActivated(); }
    bool closeRequested() override { return form->closeQuery(); }

    TForm* const form;
    Navigation navigation;
    std::string caption;
    BorderStyle borderStyle = BorderStyle::sizeable;
    bool hasIcon = false;
};

TForm::TForm() : TControl(nullptr), events_(adoptEvents(std::make_unique<FormEvents>(*this)))
{
    impl().form = this;
    impl().childTabStops = &events_.navigation;
    attach(window_, createForm(events_, theMainForm == nullptr), false);
    if (!theMainForm)
        theMainForm = this;
}

// Controls that outlive their form (their windows go with its window) no longer have a
// form to leave.
TForm::~TForm()
{
    for (TControl* c : events_.navigation.tabStops()) {
        Impl& d = implOf(*c);
        d.form = nullptr;
        d.tabStops = nullptr;
        d.childTabStops = nullptr;
    }
    impl().childTabStops = nullptr;
}

NativeForm* TForm::nativeForm() const
{
    return window_ && window_->exists() ? window_ : nullptr;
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
    if (NativeForm* w = nativeForm()) {
        w->setClientSize({std::max(width, 0), std::max(height, 0)});
        reportResize(*this);
    }
}

void TForm::setCaption(const std::string& caption)
{
    events_.caption = caption;
    NativeWindow* w = nativeOf(*this);
    if (!w)
        return;
    w->setText(toUnits(caption));
    if (theMainForm == this && theObserver)
        theObserver->mainFormCaption(caption);
}

std::string TForm::caption() const
{
    return events_.caption;
}

void TForm::setBorderStyle(BorderStyle style)
{
    events_.borderStyle = style;
    if (NativeForm* w = nativeForm()) {
        w->setBorderStyle(style, theMainForm == this || theMainForm == nullptr);
        reportResize(*this);
    }
}

BorderStyle TForm::borderStyle() const
{
    return events_.borderStyle;
}

void TForm::setIcon(const std::string& name)
{
    if (NativeForm* w = nativeForm())
        if (w->setIcon(name))
            events_.hasIcon = true;
}

bool TForm::hasIcon() const
{
    return events_.hasIcon;
}

void TForm::show()
{
    setVisible(true);
    if (NativeForm* w = nativeForm())
        w->activate();
}

void TForm::close()
{
    if (NativeForm* w = nativeForm())
        w->close();
}

void TForm::setKeyboardNavigation(bool on)
{
    events_.navigation.setOn(on);
}

} // namespace flowkit
