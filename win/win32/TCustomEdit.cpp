/*
 * Handles what edit boxes share: the text, the selection and the styles of a system EDIT control.
 * A user's edit arrives as EN_CHANGE through the command set in attachBox and reaches onChange
 * only if the text differs from lastText. The program's texts go through setBoxText, which raises
 * ownChanges to silence that path, and setText then calls onChange itself. Selections are
 * converted against the box's current text on each call.
 */
#include "win/TCustomEdit.h"

#include "win/TextPositions.h"
#include "win/win32/TControlImpl.h"

#include <algorithm>
#include <utility>

namespace flowkit {

namespace {

// EN_CHANGE: a change the user made (the program's own are reported by setText).
void boxChanged(TCustomEdit& box)
{
    TControl::Impl& d = implOf(box);
    if (d.ownChanges > 0 || !d.hwnd)
        return;
    std::wstring now = windowText(d.hwnd);
    if (now == d.lastText)
        return;
    // Stored before onChange runs, so that a handler that sets the text again leaves the newer
    // lastText in place.
    d.lastText = std::move(now);
    d.caret.textChanged();
    if (box.onChange)
        box.onChange();
}

} // namespace

std::wstring windowText(HWND hwnd)
{
    const int length = hwnd ? GetWindowTextLengthW(hwnd) : 0;
    if (length <= 0)
        return {};
    // One unit more for the null that GetWindowTextW writes: "abc" needs 4, and the resize below
    // cuts back to the 3 copied.
    std::wstring text(std::size_t(length) + 1, L'\0');
    const int got = GetWindowTextW(hwnd, text.data(), length + 1);
    text.resize(std::size_t(got > 0 ? got : 0));
    return text;
}

void setBoxText(TCustomEdit& box, std::wstring text)
{
    TControl::Impl& d = implOf(box);
    if (!d.hwnd)
        return;
    // The limit holds for what the user types; the program's texts are cut here, never in
    // the middle of a line break.
    const auto limit = std::size_t(SendMessageW(d.hwnd, EM_GETLIMITTEXT, 0, 0));
    if (text.size() > limit) {
        // With a limit of 3, "ab\r\ncd" would be cut between \r and \n, so only "ab" is kept.
        const bool halfBreak = limit > 0 && text[limit - 1] == L'\r' && text[limit] == L'\n';
        text.resize(halfBreak ? limit - 1 : limit);
    }
    // SetWindowTextW can send EN_CHANGE before it returns; boxChanged ignores it while this count
    // is above zero.
    ++d.ownChanges;
    d.caret.textChanged();
    SetWindowTextW(d.hwnd, text.c_str());
    SendMessageW(d.hwnd, EM_SETSEL, 0, 0);
    // Read back from the box, so that boxChanged later compares the box's own text with itself.
    d.lastText = windowText(d.hwnd);
    --d.ownChanges;
}

namespace {

// The selection in UTF-16 units, start first.
void unitSelection(HWND hwnd, DWORD& start, DWORD& end)
{
    SendMessageW(hwnd, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    if (end < start)
        std::swap(start, end);
}

} // namespace

int boxSelStart(HWND hwnd)
{
    if (!hwnd)
        return 0;
    DWORD start = 0;
    DWORD end = 0;
    unitSelection(hwnd, start, end);
    return fromUnitPosition(unitsOf(windowText(hwnd)), int(start), 1);
}

int boxSelLength(HWND hwnd)
{
    if (!hwnd)
        return 0;
    DWORD start = 0;
    DWORD end = 0;
    unitSelection(hwnd, start, end);
    const std::wstring text = windowText(hwnd);
    // Both ends are converted before subtracting: a difference in units would count both
    // characters of each "\r\n" inside the selection.
    return fromUnitPosition(unitsOf(text), int(end), 1) -
           fromUnitPosition(unitsOf(text), int(start), 1);
}

void setBoxSelection(HWND hwnd, int start, int length)
{
    if (!hwnd)
        return;
    const std::wstring text = windowText(hwnd);
    start = std::max(start, 0);
    const int from = toUnitPosition(unitsOf(text), start, 1);
    const int to = toUnitPosition(unitsOf(text), start + std::max(length, 0), 1);
    SendMessageW(hwnd, EM_SETSEL, WPARAM(from), LPARAM(to));
}

void setEditAlignment(HWND hwnd, Alignment alignment)
{
    // ES_LEFT is zero, so clearing the other two bits already means left.
    LONG_PTR style = GetWindowLongPtrW(hwnd, GWL_STYLE) & ~LONG_PTR(ES_CENTER | ES_RIGHT);
    if (alignment == Alignment::right)
        style |= ES_RIGHT;
    else if (alignment == Alignment::center)
        style |= ES_CENTER;
    SetWindowLongPtrW(hwnd, GWL_STYLE, style);
    InvalidateRect(hwnd, nullptr, TRUE);
}

void attachBox(TCustomEdit& box, const wchar_t* windowClass, DWORD style)
{
    createWindow(box, windowClass, style, 0, true);
    implOf(box).command = [&box](int code) {
        if (code == EN_CHANGE)
            boxChanged(box);
    };
    box.setTabStop(true);
    box.setColor(clWindow);
}

void TCustomEdit::setText(const std::string& text)
{
    if (!impl().hwnd)
        return;
    // Reports nothing itself, so onChange runs once per call, even when the text stays the same.
    setTextQuietly(text);
    if (onChange)
        onChange();
}

void TCustomEdit::setReadOnly(bool on)
{
    if (impl().hwnd)
        SendMessageW(impl().hwnd, EM_SETREADONLY, on, 0);
}

bool TCustomEdit::readOnly() const
{
    return impl().hwnd && (GetWindowLongPtrW(impl().hwnd, GWL_STYLE) & ES_READONLY) != 0;
}

void TCustomEdit::setHideSelection(bool on)
{
    HWND hwnd = impl().hwnd;
    if (!hwnd)
        return;
    const auto style = DWORD(GetWindowLongPtrW(hwnd, GWL_STYLE));
    const DWORD wanted = on ? style & ~DWORD(ES_NOHIDESEL) : style | ES_NOHIDESEL;
    if (wanted != style) // an edit control takes this style only when it is created
        recreateWindow(*this, wanted);
}

} // namespace flowkit
