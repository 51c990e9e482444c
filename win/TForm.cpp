// What every window system's TForm shares: the main form (the first form made) and the
// one observer that hears of it, the close query, the focus rules its window system
// reports to, and what a form leaves behind when it goes.
#include "win/TForm.h"

#include "win/ControlState.h"
#include "win/Navigation.h"

namespace flowkit {

namespace {

TForm* theMainForm = nullptr;
MainFormObserver* theObserver = nullptr;

} // namespace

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

void formMade(TForm& form)
{
    if (!theMainForm)
        theMainForm = &form;
}

void formGone(TForm& form)
{
    if (theMainForm == &form) {
        theMainForm = nullptr;
        if (theObserver)
            theObserver->mainFormDestroyed();
    }
}

bool formActivated(TForm& form)
{
    auto* navigation = dynamic_cast<Navigation*>(stateOf(form).childTabStops);
    return navigation && navigation->formActivated();
}

void focusGained(TControl& control)
{
    if (auto* navigation = dynamic_cast<Navigation*>(stateOf(control).tabStops))
        navigation->focusGained(&control);
}

void leaveForm(TControl& control)
{
    ControlState& state = stateOf(control);
    state.form = nullptr;
    state.tabStops = nullptr;
    state.childTabStops = nullptr;
}

} // namespace flowkit
