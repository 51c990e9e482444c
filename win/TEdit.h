// A single-line edit box. Created with a sunken edge; a tab stop. It keeps track of where
// the user leaves the caret between changes of the text (CaretWatch).
#pragma once

#include "win/TCustomEdit.h"

#include <functional>

namespace flowkit {

class TEdit : public TCustomEdit
{
public:
    explicit TEdit(TControl* parent);

    // During the report of a change the user made, where the caret stood just before the
    // key, click or other event that made it; between events, where the last one left it.
    int caretBeforeChange() const;
    // Called when an event (a key, the mouse, the focus going or coming) moved the caret
    // and left the text as it was; not for the program's own moves.
    std::function<void()> onCaretMove;

protected:
    void caretMoved() override;
};

} // namespace flowkit
