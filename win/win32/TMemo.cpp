#include "win/TMemo.h"

#include "core/LineBreaks.h"
#include "win/win32/TControlImpl.h"

#include <algorithm>

namespace flowkit {

namespace {

// A multi-line box: word wrap (no ES_AUTOHSCROLL), no scroll bars, and no ES_AUTOVSCROLL
// either, so that it does not scroll down while the user types.
constexpr DWORD memoStyle = ES_MULTILINE | ES_WANTRETURN | ES_LEFT;

// Styles an edit control takes only when it is created: a new window with them.
void setCreationStyle(TControl& control, DWORD mask, DWORD bits)
{
    HWND hwnd = implOf(control).hwnd;
    if (!hwnd)
        return;
    const auto style = DWORD(GetWindowLongPtrW(hwnd, GWL_STYLE));
    const DWORD wanted = (style & ~mask) | bits;
    if (wanted != style)
        recreateWindow(control, wanted);
}

} // namespace

TMemo::TMemo(TControl* parent) : TCustomEdit(parent)
{
    attachBox(*this, L"EDIT", memoStyle);
    if (impl().hwnd)
        SendMessageW(impl().hwnd, EM_SETLIMITTEXT, 0, 0);
}

TMemo::~TMemo()
{
    impl().command = nullptr;
}

std::string TMemo::text() const
{
    return impl().hwnd ? fromWide(windowText(impl().hwnd)) : std::string();
}

void TMemo::setTextQuietly(const std::string& text)
{
    setBoxText(*this, toWide(toCrLf(text)));
}

int TMemo::selStart() const
{
    return boxSelStart(impl().hwnd);
}

int TMemo::selLength() const
{
    return boxSelLength(impl().hwnd);
}

void TMemo::setSelection(int start, int length)
{
    setBoxSelection(impl().hwnd, start, length);
}

void TMemo::setMaxLength(int length)
{
    if (impl().hwnd)
        SendMessageW(impl().hwnd, EM_SETLIMITTEXT, WPARAM(std::max(length, 0)), 0);
}

void TMemo::setAlignment(Alignment alignment)
{
    if (impl().hwnd)
        setEditAlignment(impl().hwnd, alignment);
}

void TMemo::setWordWrap(bool on)
{
    setCreationStyle(*this, ES_AUTOHSCROLL, on ? 0 : ES_AUTOHSCROLL);
}

void TMemo::setScrollBars(ScrollBars bars)
{
    const bool horizontal = bars == ScrollBars::horizontal || bars == ScrollBars::both;
    const bool vertical = bars == ScrollBars::vertical || bars == ScrollBars::both;
    setCreationStyle(*this, WS_HSCROLL | WS_VSCROLL | ES_AUTOVSCROLL,
                     (horizontal ? WS_HSCROLL : 0) | (vertical ? WS_VSCROLL | ES_AUTOVSCROLL : 0));
}

} // namespace flowkit
