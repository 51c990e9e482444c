// What every window system's TForm shares: the main form (the first form made) and the
// one observer that hears of it, the close query, and what a form leaves behind when it
// goes.
#include "win/TForm.h"

#include "win/ControlState.h"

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

void leaveForm(TControl& control)
{
    ControlState& state = stateOf(control);
    state.form = nullptr;
    state.tabStops = nullptr;
    state.childTabStops = nullptr;
}

} // namespace flowkit
