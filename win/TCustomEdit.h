// What single-line and multi-line edit boxes have in common: their text, the caret and the
// selection, and the change notification.
//
// Positions count Windows-1251 characters from 0; in a multi-line box a line break is the
// two characters "\r\n".
#pragma once

#include "win/TControl.h"

#include <functional>
#include <string>

namespace flowkit {

class TCustomEdit : public TControl
{
public:
    virtual std::string text() const = 0;
    // Replaces the text (cut to the maximum length) and puts the caret at its start.
    // Reports the change through onChange, once, before returning, even when the text is
    // the same as before.
    void setText(const std::string& text);

    // The selection; with nothing selected, its start is the caret position.
    virtual int selStart() const = 0;
    virtual int selLength() const = 0;
    // Clamped to the text.
    virtual void setSelection(int start, int length) = 0;
    int caretPos() const { return selStart(); }
    void setCaretPos(int position) { setSelection(position, 0); }

    void setReadOnly(bool on);
    bool readOnly() const;
    // 0: the box's own maximum (32767 characters in a single-line box, none in a
    // multi-line one).
    virtual void setMaxLength(int length) = 0;
    virtual void setAlignment(Alignment alignment) = 0;
    // Off: the selection stays visible while the box has no focus.
    void setHideSelection(bool on);

    // Called once for every change of the text, the user's and the program's; nested
    // inside setText for the program's own changes. The handler may change the text again.
    std::function<void()> onChange;

protected:
    explicit TCustomEdit(TControl* parent) : TControl(parent) {}
    // Replaces the text and puts the caret at its start, reporting nothing.
    virtual void setTextQuietly(const std::string& text) = 0;
};

} // namespace flowkit
