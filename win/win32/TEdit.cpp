#include "TEdit.h"

#include "TControlImpl.h"

namespace flowkit {

TEdit::TEdit(TControl* parent) : TCustomEdit(parent)
{
    attachBox(*this, L"EDIT", ES_LEFT | ES_AUTOHSCROLL);
    if (!impl().hwnd)
        return;
    SendMessageW(impl().hwnd, EM_SETLIMITTEXT, 32767, 0);
    // Enter goes to its handler when one is set, and no further (nor its character).
    impl().handler = [this](UINT message, WPARAM key, LPARAM, LRESULT& result) {
        if (!onReturnPressed)
            return false;
        if (message == WM_KEYDOWN && key == VK_RETURN) {
            onReturnPressed();
            result = 0;
            return true;
        }
        if (message == WM_CHAR && (key == '\r' || key == '\n')) {
            result = 0;
            return true;
        }
        return false;
    };
}

TEdit::~TEdit()
{
    impl().handler = nullptr;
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
    if (impl().hwnd)
        SendMessageW(impl().hwnd, EM_SETLIMITTEXT, length > 0 ? WPARAM(length) : 32767, 0);
}

void TEdit::setAlignment(int alignment)
{
    if (impl().hwnd)
        setEditAlignment(impl().hwnd, alignment);
}

void TEdit::setPasswordChar(char c)
{
    HWND hwnd = impl().hwnd;
    if (!hwnd)
        return;
    const std::wstring shown = toWide(std::string(1, c));
    SendMessageW(hwnd, EM_SETPASSWORDCHAR, c == 0 || shown.empty() ? 0 : WPARAM(shown[0]), 0);
    InvalidateRect(hwnd, nullptr, TRUE);
}

} // namespace flowkit
