// Inside the window layer: what an edit box keeps beside its native box, and the events it
// handles itself.
#pragma once

#include "win/CaretWatch.h"
#include "win/ControlEvents.h"
#include "win/TCustomEdit.h"

#include <string>

namespace flowkit {

struct TCustomEdit::BoxData : ControlEvents
{
    BoxData(TCustomEdit& box, bool multiLine) : ControlEvents(box), multiLine(multiLine) {}

    // Every change of the text: a change the user made (not the program's own, which
    // setText reports) is reported once: an edit always, another notice when the text
    // really is another.
    void textChanged(bool edit) override;

    TCustomEdit& box() const { return static_cast<TCustomEdit&>(control_); }

    const bool multiLine;
    int maxLength = 0; // as given; 0: the box's own
    int ownChanges = 0;
    std::u16string lastText; // as the native box held it at the last report
    CaretWatch caret;        // where the user leaves the caret (single-line boxes)
};

// The native box while it is there.
NativeBox* nativeBoxOf(const TCustomEdit& box);

} // namespace flowkit
