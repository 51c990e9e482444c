// An edit box on Win32: the system's EDIT control, single-line or multi-line. It holds a
// line break as "\r\n". Some of its styles it takes only when it is created: a change of
// them gives it a new window in place of the old one, with its text, selection, limit,
// font, place and focus.
#include "win/win32/Win32Window.h"
#include "win/win32/WindowClasses.h"

#include <utility>

namespace flowkit {

namespace {

// A multi-line box: word wrap (no ES_AUTOHSCROLL), no scroll bars, and no ES_AUTOVSCROLL
// either, so that it does not scroll down while the user types.
constexpr DWORD memoStyle = ES_MULTILINE | ES_WANTRETURN | ES_LEFT;
constexpr DWORD lineStyle = ES_LEFT | ES_AUTOHSCROLL;

class Win32Box final : public Win32Window, public NativeBox
{
public:
    Win32Box(HWND parent, NativeEvents& events, bool multiLine) : Win32Window(events)
    {
        watchesInput_ = !multiLine;
        attach(createChildWindow(L"EDIT", multiLine ? memoStyle : lineStyle, 0, parent));
    }

    // EN_CHANGE: the box's text has changed, by the user or the program; quiet while the
    // text moves over to a new window.
    void command(int code) override
    {
        if (code == EN_CHANGE && !moving_)
            events().textChanged(false);
    }

    void setText(std::u16string_view text) override
    {
        Win32Window::setText(text);
        SendMessageW(hwnd(), EM_SETSEL, 0, 0);
    }

    void focusByKeyboard(bool forward) override
    {
        Win32Window::focusByKeyboard(forward);
        // As the dialog manager does: a box entered by the keyboard has its text selected.
        SendMessageW(hwnd(), EM_SETSEL, 0, -1);
    }

    Selection selection() const override
    {
        DWORD start = 0;
        DWORD end = 0;
        SendMessageW(hwnd(), EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                     reinterpret_cast<LPARAM>(&end));
        if (end < start)
            std::swap(start, end);
        return {int(start), int(end)};
    }

    void setSelection(int from, int to) override
    {
        SendMessageW(hwnd(), EM_SETSEL, WPARAM(from), LPARAM(to));
    }

    std::u16string_view lineBreak() const override { return u"\r\n"; }

    void setMaxLength(int length) override
    {
        SendMessageW(hwnd(), EM_SETLIMITTEXT, WPARAM(length), 0);
    }

    void setReadOnly(bool on) override { SendMessageW(hwnd(), EM_SETREADONLY, on, 0); }

    bool readOnly() const override
    {
        return (GetWindowLongPtrW(hwnd(), GWL_STYLE) & ES_READONLY) != 0;
    }

    void setAlignment(Alignment alignment) override
    {
        LONG_PTR style = GetWindowLongPtrW(hwnd(), GWL_STYLE) & ~LONG_PTR(ES_CENTER | ES_RIGHT);
        if (alignment == Alignment::right)
            style |= ES_RIGHT;
        else if (alignment == Alignment::center)
            style |= ES_CENTER;
        SetWindowLongPtrW(hwnd(), GWL_STYLE, style);
        InvalidateRect(hwnd(), nullptr, TRUE);
    }

    void setHideSelection(bool on) override
    {
        setCreationStyle(ES_NOHIDESEL, on ? 0 : ES_NOHIDESEL);
    }

    void setWordWrap(bool on) override
    {
        setCreationStyle(ES_AUTOHSCROLL, on ? 0 : ES_AUTOHSCROLL);
    }

    void setScrollBars(ScrollBars bars) override
    {
        const bool horizontal = bars == ScrollBars::horizontal || bars == ScrollBars::both;
        const bool vertical = bars == ScrollBars::vertical || bars == ScrollBars::both;
        setCreationStyle(WS_HSCROLL | WS_VSCROLL | ES_AUTOVSCROLL,
                         (horizontal ? WS_HSCROLL : 0) |
                             (vertical ? WS_VSCROLL | ES_AUTOVSCROLL : 0));
    }

private:
    // The styles under `mask` become `bits`: a new window when they change.
    void setCreationStyle(DWORD mask, DWORD bits)
    {
        const auto style = DWORD(GetWindowLongPtrW(hwnd(), GWL_STYLE));
        const DWORD wanted = (style & ~mask) | bits;
        if (wanted != style)
            recreate(wanted);
    }

    void recreate(DWORD style)
    {
        HWND old = hwnd();
        const std::u16string units = text();
        const std::wstring wide(units.begin(), units.end());
        const Selection selected = selection();
        const LRESULT limit = SendMessageW(old, EM_GETLIMITTEXT, 0, 0);
        const LRESULT password = SendMessageW(old, EM_GETPASSWORDCHAR, 0, 0);
        const auto exStyle = DWORD(GetWindowLongPtrW(old, GWL_EXSTYLE));
        const bool hadFocus = GetFocus() == old;

        moving_ = true;
        replace(CreateWindowExW(exStyle, L"EDIT", wide.c_str(), style, 0, 0, 0, 0, GetParent(old),
                                GetMenu(old), GetModuleHandleW(nullptr), nullptr));
        if (HWND hwnd = this->hwnd()) {
            SendMessageW(hwnd, EM_SETLIMITTEXT, WPARAM(limit), 0);
            if (password)
                SendMessageW(hwnd, EM_SETPASSWORDCHAR, WPARAM(password), 0);
            SendMessageW(hwnd, EM_SETSEL, WPARAM(selected.from), LPARAM(selected.to));
            setBounds(bounds_);
            refreshHint();
            if (hadFocus)
                SetFocus(hwnd);
        }
        moving_ = false;
    }

    bool moving_ = false;
};

} // namespace

std::unique_ptr<NativeBox> createBox(NativeWindow& parent, NativeEvents& events, bool multiLine)
{
    return std::make_unique<Win32Box>(win32WindowOf(&parent)->hwnd(), events, multiLine);
}

} // namespace flowkit
