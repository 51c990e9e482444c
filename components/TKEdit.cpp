#include "components/TKEdit.h"

#include "core/ExactPrecision.h"
#include "core/NumberEntry.h"
#include "win/TEdit.h"

namespace flowkit {

TKEdit::TKEdit(TKWin* parent) : TKWin(parent)
{
    look3D = lookSunken;
    color = clWindow;
}

TKEdit::~TKEdit()
{
    if (window()) {
        edit().onChange = nullptr;
        edit().onCaretMove = nullptr;
    }
}

std::unique_ptr<TControl> TKEdit::createWindow(TControl* parentWindow)
{
    auto box = std::make_unique<TEdit>(parentWindow);
    box->onChange = [this] { textChanged(); };
    box->onCaretMove = [this] { caretMoved = true; };
    return box;
}

TEdit& TKEdit::edit() const
{
    return static_cast<TEdit&>(*window());
}

void TKEdit::applySettings()
{
    TKWin::applySettings();
    TEdit& box = edit();
    box.setReadOnly(readOnly);
    box.setAlignment(alignmentOf(textAlignment));
    box.setMaxLength(maxLength);
    lastValidText = text;
    lastValidCaret = 0;
    caretMoved = false;
    // The initial text is the program's own change: its report consumes the cleared guard.
    replaceText(text);
}

void TKEdit::replaceText(const std::string& s)
{
    changeGuard = false;
    edit().setText(s);
}

void TKEdit::textChanged()
{
    // What a change starts (the entry read as a number, and what its links compute from it
    // down to the result's text) runs with the control word its digits are defined with,
    // also when a library loaded since the start has changed the thread's word.
    const ExactPrecision pinned;
    if (changeGuard) {
        TData value;
        content(value, 0);
        if (value.kind != kindEmpty)
            fireOutput(changed, value);
    }
    changeGuard = true;
}

TData TKEdit::readNumber()
{
    TData value;
    if (!window())
        return value;
    TEdit& box = edit();
    const std::string t = box.text();
    const EntryReading reading = readEntry(t);
    switch (reading.kind) {
    case EntryKind::number:
        makeReal(value, reading.value);
        lastValidText = t;
        lastValidCaret = box.selStart();
        caretMoved = false;
        break;
    case EntryKind::unfinished:
        break;
    case EntryKind::empty: {
        const std::string zero(1, '0');
        replaceText(zero);
        lastValidText = zero;
        break;
    }
    case EntryKind::invalid: {
        // Copied first: the repair's own report must not see a half-restored state. The
        // caret saved with the valid text is stale once the user has moved it: typing on
        // from there would put the next character where the user did not mean it.
        const std::string restore = lastValidText;
        const std::int32_t caret = caretMoved ? box.caretBeforeChange() : lastValidCaret;
        replaceText(restore);
        box.setCaretPos(caret);
        break;
    }
    }
    return value;
}

void TKEdit::content(TData& d, std::uint16_t)
{
    if (numberMode)
        d = readNumber();
    else
        makeString(d, window() ? edit().text() : text);
}

void TKEdit::setText(TData& d, std::uint16_t)
{
    const std::string s = readInputText(d, newText);
    if (!window())
        return;
    const int caret = edit().selStart();
    replaceText(s);
    edit().setCaretPos(caret);
}

} // namespace flowkit
