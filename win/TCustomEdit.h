// What single-line and multi-line edit boxes have in common: their text, the caret and the
// selection, and the change notification.
//
// Positions count Windows-1251 characters from 0; in a multi-line box a line break is the
// two characters "\r\n".
#pragma once

#include "win/TControl.h"

#include <functional>
#include <memory>
#include <string>

namespace flowkit {

class NativeBox;

class TCustomEdit : public TControl
{
public:
    std::string text() const;
    // Replaces the text (cut to the maximum length) and puts the caret at its start.
    // Reports the change through onChange, once, before returning, even when the text is
    // the same as before.
    void setText(const std::string& text);

    // The selection; with nothing selected, its start is the caret position.
    int selStart() const;
    int selLength() const;
    // Clamped to the text.
    void setSelection(int start, int length);
    int caretPos() const { return selStart(); }
    void setCaretPos(int position) { setSelection(position, 0); }

    void setReadOnly(bool on);
    bool readOnly() const;
    // The most characters the box holds, the program's texts cut to it and the user's
    // typing refused past it; a line break is never cut in half. 0: the box's own maximum
    // (32767 characters in a single-line box, none in a multi-line one).
    void setMaxLength(int length);
    void setAlignment(Alignment alignment);
    // Off: the selection stays visible while the box has no focus.
    void setHideSelection(bool on);

    // Called once for every change of the text, the user's and the program's; nested
    // inside setText for the program's own changes. The handler may change the text again.
    std::function<void()> onChange;

    // Inside the window layer only.
    struct BoxEvents;

protected:
    TCustomEdit(TControl* parent, bool multiLine);
    BoxEvents& boxEvents() const { return events_; }
    // The native box while it is there.
    NativeBox* nativeBox() const;
    // Single-line boxes: an event of the user's (a key, the mouse, the focus going or
    // coming) moved the caret and left the text as it was.
    virtual void caretMoved() {}

private:
    BoxEvents& events_;           // owned by TControl
    NativeBox* window_ = nullptr; // likewise
};

} // namespace flowkit
