// The edit box component: a single-line text box whose value is its text, either as a
// string or, in number mode, as the number the text reads as. A text that cannot become a
// number is repaired at once: back to the last valid text, or "0" when the box was
// emptied. The caret goes back to where it was with that text, or, when the user has moved
// it since, to where it stood just before the refused change. Every change the user makes fires
// `changed` with the value; the program's own changes fire nothing. The Enter key has the box's
// default handling.
#pragma once

#include "components/TKWin.h"

#include <cstdint>
#include <string>

namespace flowkit {

class TEdit;

class TKEdit : public TKWin
{
public:
    explicit TKEdit(TKWin* parent);
    ~TKEdit() override;

    // Settings, besides the common ones.
    std::string text; // the initial text, set during initialisation
    bool readOnly = false;
    int textAlignment = alignLeft;
    int maxLength = 0;       // 0: the box's own maximum
    bool numberMode = false; // on: `content` is the text read as a number

    // Output: every change the user makes, with the box's value.
    TK_Event changed;
    // Data input of `setText`: the text to show in place of the incoming value.
    TK_Event newText;

    // Data output: the box's value (a real, or nothing, in number mode; else its text).
    void content(TData& d, std::uint16_t index);
    // Input: shows the text of `newText` or of the incoming value, caret kept.
    void setText(TData& d, std::uint16_t index);

    // The number rule: the value of the text, repairing the box when the text cannot be a
    // number. Answers with an empty record when there is no value.
    TData readNumber();

    // State of number mode.
    std::string lastValidText;
    std::int32_t lastValidCaret = 0;
    bool changeGuard = false; // set: the next change report is the user's
    // Set when the user moves the caret, cleared when lastValidCaret is saved: a refused
    // change then puts the caret where it stood just before that change.
    bool caretMoved = false;

    TEdit& edit() const;

protected:
    std::unique_ptr<TControl> createWindow(TControl* parentWindow) override;
    void applySettings() override;

private:
    // Sets the box's text as the program's own change, which starts nothing.
    void replaceText(const std::string& s);
    void textChanged();
};

} // namespace flowkit
