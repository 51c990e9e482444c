/*
 * A single-line edit box on top of the shared box helpers, which also reports caret moves. The
 * around callback gives the caret's watch the selection start before and after each input message,
 * and onCaretMove follows when the watch says so.
 */
#include "win/TEdit.h"

#include "win/win32/TControlImpl.h"

namespace flowkit {

TEdit::TEdit(TControl* parent) : TCustomEdit(parent)
{
    attachBox(*this, L"EDIT", ES_LEFT | ES_AUTOHSCROLL);
    if (!impl().hwnd)
        return;
    SendMessageW(impl().hwnd, EM_SETLIMITTEXT, 32767, 0);
    // Every message the box handles is one event for the caret's watch.
    impl().around = [this](bool begins) {
        Impl& d = impl();
        if (begins)
            d.caret.eventBegins(selStart());
        else if (d.caret.eventEnds(selStart()) && onCaretMove)
            onCaretMove();
    };
}

TEdit::~TEdit()
{
    // Both callbacks refer to this box; a message arriving during the rest of its destruction must
    // not run them.
    impl().around = nullptr;
    impl().command = nullptr;
}

std::string TEdit::text() const
{
    return impl().hwnd ? fromWide(windowText(impl().hwnd)) : std::string();
}

void TEdit::setTextQuietly(const std::string& text)
{
    setBoxText(*this, toWide(text));
}

int TEdit::selStart() const
{
    return boxSelStart(impl().hwnd);
}

int TEdit::caretBeforeChange() const
{
    return impl().caret.caretBefore();
}

int TEdit::selLength() const
{
    return boxSelLength(impl().hwnd);
}

void TEdit::setSelection(int start, int length)
{
    setBoxSelection(impl().hwnd, start, length);
}

void TEdit::setMaxLength(int length)
{
    // Zero or less restores the constructor's limit; setBoxText reads this limit back when it
    // cuts.
    if (impl().hwnd)
        SendMessageW(impl().hwnd, EM_SETLIMITTEXT, length > 0 ? WPARAM(length) : 32767, 0);
}

void TEdit::setAlignment(Alignment alignment)
{
    if (impl().hwnd)
        setEditAlignment(impl().hwnd, alignment);
}

} // namespace flowkit
