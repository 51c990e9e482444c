// A single-line box's own behaviour: it tells when an event of the user's input moved
// the caret and left the text as it was.
#include "win/TEdit.h"

#include "win/TCustomEditImpl.h"

namespace flowkit {

TEdit::TEdit(TControl* parent) : TCustomEdit(parent, false) {}

int TEdit::caretBeforeChange() const
{
    return boxEvents().caret.caretBefore();
}

void TEdit::caretMoved()
{
    if (onCaretMove)
        onCaretMove();
}

} // namespace flowkit
