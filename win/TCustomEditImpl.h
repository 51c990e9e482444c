// Inside the window layer: what an edit box keeps beside its native box, and the events it
// handles itself.
#pragma once

#include "win/CaretWatch.h"
#include "win/ControlEvents.h"
#include "win/TCustomEdit.h"

#include <string>

namespace flowkit {

// A box's events, and what the box keeps.
struct TCustomEdit::BoxEvents final : ControlEvents
{
    BoxEvents(TCustomEdit& box, bool multiLine) : ControlEvents(box), box(box), multiLine(multiLine)
    {
    }

    // Every change of the text: a change the user made (not the program's own, which
    // setText reports) is reported once: an edit always, another notice when the text
    // really is another.
    void textChanged(bool edit) override;
    // Single-line boxes bracket each event of the user's input (Native.h): where it leaves
    // the caret.
    void inputBegins() override;
    void inputEnds() override;

    TCustomEdit& box;
    const bool multiLine;
    int maxLength = 0; // as given; 0: the box's own
    bool readOnly = false;
    int ownChanges = 0;
    std::u16string lastText; // as the native box held it at the last report
    CaretWatch caret;        // where the user leaves the caret (single-line boxes)
};

} // namespace flowkit
