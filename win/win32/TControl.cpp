/*
 * Ties each control to a Win32 window and keeps the two in step. attach records the control in a
 * window property, so that a handle leads back to it, and subclasses the window, so that messages
 * pass through controlProc and handleMessage before the default procedure. Setters store a value
 * in the control's Impl and the apply functions push it to the window. The handle is null before
 * creation, after destruction and for a moment in recreateWindow, so it is tested before use.
 * Bounds are stored at 96 dpi and scaled only when the window is placed.
 */
#include "win/TControl.h"

#include "win/FontFaces.h"
#include "win/Navigation.h"
#include "win/SystemColors.h"
#include "win/win32/Accessible.h"
#include "win/win32/TControlImpl.h"

#include <commctrl.h>

#include <algorithm>
#include <bitset>
#include <vector>

namespace flowkit {

namespace {

// Each constructor takes the next number; createWindow turns it into the child window's id.
long nextSerial = 0;

// attach sets this property and controlOf reads it. It is removed before the window is gone or
// handed over, so a handle does not lead to a control that has left it.
const wchar_t controlProperty[] = L"Flowkit.Control";

HINSTANCE instance()
{
    return GetModuleHandleW(nullptr);
}

void registerClass(const wchar_t* name)
{
    WNDCLASSEXW c{};
    c.cbSize = sizeof c;
    c.style = CS_DBLCLKS;
    // Forms and images thus behave as plain windows until attach subclasses them; messages sent
    // during creation never reach controlProc.
    c.lpfnWndProc = DefWindowProcW; // the work is done in controlProc
    c.hInstance = instance();
    c.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    c.lpszClassName = name;
    RegisterClassExW(&c);
}

void registerClasses()
{
    // The static's initialiser runs once, at the first request for a class name; later calls cost
    // only the check.
    static const bool registered = [] {
        registerClass(L"FlowkitForm");
        registerClass(L"FlowkitImage");
        registerClass(L"FlowkitApplication");
        return true;
    }();
    (void)registered;
}

// The step of a navigation key, when it is one.
bool navigationKey(WPARAM key, NavigationKey& which)
{
    switch (key) {
    case VK_TAB:
        which = NavigationKey::tab;
        return true;
    case VK_UP:
        which = NavigationKey::up;
        return true;
    case VK_DOWN:
        which = NavigationKey::down;
        return true;
    case VK_PRIOR:
        which = NavigationKey::pageUp;
        return true;
    case VK_NEXT:
        which = NavigationKey::pageDown;
        return true;
    default:
        return false;
    }
}

bool held(int key)
{
    return GetKeyState(key) < 0;
}

Navigation* navigationOf(const TControl::Impl& d)
{
    // Null both for a control that is no tab stop and for a tab stop list that is not a
    // Navigation, so callers need one test.
    return d.tabStop ? dynamic_cast<Navigation*>(d.tabStops) : nullptr;
}

void trackMouse(TControl& control, HWND hwnd)
{
    TControl::Impl& d = implOf(control);
    if (d.mouseInside)
        return;
    // Windows drops a TME_LEAVE request once it has sent WM_MOUSELEAVE. The flag makes one request
    // and one onMouseEnter per visit; WM_MOUSELEAVE clears it, and the next move asks again.
    d.mouseInside = true;
    TRACKMOUSEEVENT track{sizeof track, TME_LEAVE, hwnd, 0};
    TrackMouseEvent(&track);
    if (control.onMouseEnter)
        control.onMouseEnter();
}

LRESULT handleMessage(TControl* control, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

// A message that brings the user's input: a key, the mouse, the focus coming or going, or
// an edit command of the box's context menu.
bool userInput(UINT message)
{
    if ((message >= WM_KEYFIRST && message <= WM_KEYLAST) ||
        (message >= WM_MOUSEFIRST && message <= WM_MOUSELAST))
        return true;
    switch (message) {
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
    case WM_CONTEXTMENU:
    case WM_CUT:
    case WM_PASTE:
    case WM_CLEAR:
    case WM_UNDO:
    case EM_UNDO:
        return true;
    default:
        return false;
    }
}

// Every window of the layer runs through here.
LRESULT CALLBACK controlProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                             DWORD_PTR reference)
{
    auto* control = reinterpret_cast<TControl*>(reference);
    TControl::Impl& d = implOf(*control);
    if (message == WM_NCDESTROY) {
        // WM_NCDESTROY is the last message a window gets, so the subclass and the property go
        // here. The message is still passed on for the window's own clean-up.
        RemoveWindowSubclass(hwnd, controlProc, 0);
        RemovePropW(hwnd, controlProperty);
        // Only this window's handle is cleared; a newer one the control may hold stays.
        if (d.hwnd == hwnd)
            d.hwnd = nullptr;
        return DefSubclassProc(hwnd, message, wParam, lParam);
    }
    if (message == WM_SETFOCUS && d.parent)
        focusGained(*control);
    // Only the user's input makes an event: not the messages the program sends the window
    // (to set or read its caret), nor those `around` itself sends.
    if (!d.around || d.inAround || !userInput(message))
        return handleMessage(control, hwnd, message, wParam, lParam);
    // While the callback runs, inAround sends any message it causes straight to handleMessage, so
    // the callback is not entered again from within itself.
    const auto around = [&d](bool begins) {
        d.inAround = true;
        d.around(begins);
        d.inAround = false;
    };
    around(true);
    const LRESULT result = handleMessage(control, hwnd, message, wParam, lParam);
    // Handling the message may have cleared the callback, so it is tested again before the closing
    // call.
    if (d.around)
        around(false);
    return result;
}

LRESULT handleMessage(TControl* control, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    TControl::Impl& d = implOf(*control);
    LRESULT result = 0;
    // The control's own handler goes first. When it returns true, its result is the answer and
    // neither the cases below nor the default procedure see the message.
    if (d.handler && d.handler(message, wParam, lParam, result))
        return result;
    switch (message) {
    case WM_KEYDOWN: {
        NavigationKey key;
        Navigation* navigation = navigationOf(d);
        // Control and Alt are passed as one flag. A key that navigation declines goes on to the
        // window, so an arrow can still move a caret or a selection.
        if (navigation && navigationKey(wParam, key) &&
            navigation->keyPressed(control, key, held(VK_SHIFT), held(VK_CONTROL) || held(VK_MENU)))
            return 0;
        break;
    }
    case WM_CHAR: {
        // The Tab key's character: the key itself moved the focus.
        Navigation* navigation = navigationOf(d);
        if (wParam == '\t' && navigation && navigation->on() && !held(VK_CONTROL))
            return 0;
        break;
    }
    case WM_COMMAND:
        // Windows sends a child's notifications to its parent, with the child's handle in lParam.
        // A menu command has 0 there, finds no control and goes to the default procedure.
        if (TControl* child = controlOf(reinterpret_cast<HWND>(lParam))) {
            // The new text is passed on before the child's command handler runs.
            if (HIWORD(wParam) == EN_CHANGE) // the user's change of an edit box's text
                textChanged(*child, fromWide(windowText(implOf(*child).hwnd)));
            if (implOf(*child).command)
                implOf(*child).command(HIWORD(wParam));
            return 0;
        }
        break;
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORBTN:
        // The parent receives this message, but the colours and the brush are those of the child
        // named in lParam.
        if (TControl* child = controlOf(reinterpret_cast<HWND>(lParam)))
            return reinterpret_cast<LRESULT>(paintColours(*child, reinterpret_cast<HDC>(wParam)));
        break;
    case WM_SETTEXT:
        // The default procedure runs first so that the text read back is the new one. Forms have
        // no parent and report nothing.
        result = DefSubclassProc(hwnd, message, wParam, lParam);
        if (d.parent)
            textChanged(*control, fromWide(windowText(hwnd)));
        return result;
    case WM_SIZE:
        result = DefSubclassProc(hwnd, message, wParam, lParam);
        reportResize(*control);
        return result;
    case WM_SETCURSOR:
        // wParam is the window under the pointer, so a child without a cursor of its own does not
        // inherit this one, and borders keep their sizing cursors. TRUE stops further handling.
        if (d.cursor && reinterpret_cast<HWND>(wParam) == hwnd && LOWORD(lParam) == HTCLIENT) {
            SetCursor(d.cursor);
            return TRUE;
        }
        break;
    case WM_MOUSEMOVE:
        trackMouse(*control, hwnd);
        break;
    case WM_MOUSELEAVE:
        d.mouseInside = false;
        if (control->onMouseLeave)
            control->onMouseLeave();
        break;
    case WM_GETOBJECT:
        // OBJID_CLIENT is a negative 32-bit value, so lParam is narrowed before comparing.
        // Controls that have no accessible name and are no image keep the system's standard
        // object.
        if (static_cast<LONG>(lParam) == OBJID_CLIENT && (!d.accessibleName.empty() || d.isImage))
            if (const LRESULT answer = answerAccessibility(*control, hwnd, wParam))
                return answer;
        break;
    default:
        break;
    }
    return DefSubclassProc(hwnd, message, wParam, lParam);
}

// The edge a look gives: WS_EX_CLIENTEDGE for 2 pixels, WS_BORDER for 1.
void applyLook(TControl::Impl& d)
{
    if (!d.hwnd || !d.parent)
        return; // a form keeps the frame of its border style
    const int edge = edgeWidth(d.look, d.createdSunken);
    // Both edge bits are cleared before one is set, so going from 2 pixels to 1 leaves no sunken
    // edge behind.
    LONG_PTR style = GetWindowLongPtrW(d.hwnd, GWL_STYLE) & ~LONG_PTR(WS_BORDER);
    LONG_PTR exStyle = GetWindowLongPtrW(d.hwnd, GWL_EXSTYLE) & ~LONG_PTR(WS_EX_CLIENTEDGE);
    if (edge == 2)
        exStyle |= WS_EX_CLIENTEDGE;
    else if (edge == 1)
        style |= WS_BORDER;
    SetWindowLongPtrW(d.hwnd, GWL_STYLE, style);
    SetWindowLongPtrW(d.hwnd, GWL_EXSTYLE, exStyle);
    // Windows caches the frame; SWP_FRAMECHANGED makes it work out the client area again from the
    // new styles, with position, size and order untouched.
    SetWindowPos(d.hwnd, nullptr, 0, 0, 0, 0,
                 SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    InvalidateRect(d.hwnd, nullptr, TRUE);
}

void applyBrush(TControl::Impl& d)
{
    // Only a brush made here is deleted; a system colour's brush belongs to Windows.
    if (d.ownsBrush)
        DeleteObject(d.brush);
    // A top byte of 0xFF marks a system colour with its index in the low byte: 0xFF00000F takes
    // the shared brush of index 15, while 0x000000FF makes a solid red brush that the control
    // owns.
    d.ownsBrush = (d.color & 0xFF000000u) != 0xFF000000u;
    d.brush = d.ownsBrush ? CreateSolidBrush(toColorRef(d.color))
                          : GetSysColorBrush(int(d.color & 0xFFu));
    if (d.hwnd)
        InvalidateRect(d.hwnd, nullptr, TRUE);
}

// The desktop's message font, which draws what the named face cannot.
std::wstring messageFace()
{
    NONCLIENTMETRICSW metrics{};
    // The call fails unless the size is set. On failure the zeroed structure gives an empty name,
    // and GDI chooses a face by the other attributes.
    metrics.cbSize = sizeof metrics;
    SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
    return metrics.lfMessageFont.lfFaceName;
}

// The face of the font record where it draws `text` (FontFaces.h), else the message font;
// at the record's size for the dots per inch.
HFONT makeFont(const TFontRec& rec, UINT dpi, std::string_view text, bool* namedFace = nullptr)
{
    // The choice depends on the text, so the same record can give different faces; namedFace tells
    // the caller which one it got.
    const bool named = faceDrawsText(rec.name, text);
    if (namedFace)
        *namedFace = named;
    const std::wstring face = named ? toWide(rec.name) : messageFace();
    // Size 8 at 144 dpi gives height -16, the sign asking for character height. A size of 0 or
    // less counts as 1.
    return CreateFontW(-MulDiv(std::max<int>(rec.size, 1), int(dpi), 72), 0, 0, 0,
                       rec.style & fsBold ? FW_BOLD : FW_NORMAL, rec.style & fsItalic,
                       rec.style & fsUnderline, rec.style & fsStrikeOut, rec.charSet,
                       OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                       DEFAULT_PITCH | FF_DONTCARE, face.c_str());
}

// The tooltips' font (TApplication::setHintFont), and the tooltip windows.
TFontRec hintFontRecord{"Tahoma", 8, 0, 0, 1};

// The tooltip's font, made anew for the control's dots per inch and the tooltip's text;
// the one it replaces is deleted.
void applyHintFont(TControl::Impl& d)
{
    HFONT old = d.tooltipFont;
    d.tooltipFont = makeFont(hintFontRecord, GetDpiForWindow(d.hwnd), d.hint);
    // WM_SETFONT hands over the handle, not a copy, so the tooltip gets its new font before the
    // old one is deleted.
    SendMessageW(d.tooltip, WM_SETFONT, reinterpret_cast<WPARAM>(d.tooltipFont), FALSE);
    if (old)
        DeleteObject(old);
}

void dropTooltip(TControl::Impl& d)
{
    // The tooltip is owned by the root window and may already have been destroyed with it, hence
    // the IsWindow test.
    if (d.tooltip && IsWindow(d.tooltip))
        DestroyWindow(d.tooltip);
    d.tooltip = nullptr;
    if (d.tooltipFont)
        DeleteObject(d.tooltipFont);
    d.tooltipFont = nullptr;
}

void applyHint(TControl::Impl& d)
{
    if (!d.hwnd)
        return;
    if (d.hint.empty()) {
        dropTooltip(d);
        return;
    }
    // The tooltip window is made at the first hint that is not empty and reused until the hint is
    // emptied. TTS_NOPREFIX shows an ampersand as it is; TTS_ALWAYSTIP shows the hint in an
    // inactive window too.
    if (!d.tooltip) {
        d.tooltip = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr,
                                    WS_POPUP | TTS_NOPREFIX | TTS_ALWAYSTIP, 0, 0, 0, 0,
                                    GetAncestor(d.hwnd, GA_ROOT), nullptr, instance(), nullptr);
        if (!d.tooltip)
            return;
        applyHintFont(d);
    }
    std::wstring text = toWide(d.hint);
    TTTOOLINFOW tool{};
    tool.cbSize = sizeof tool;
    // uId is the control's window rather than a number, and the tooltip subclasses that window to
    // follow the mouse itself, so no messages need relaying.
    tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    tool.hwnd = GetParent(d.hwnd) ? GetParent(d.hwnd) : d.hwnd;
    tool.uId = reinterpret_cast<UINT_PTR>(d.hwnd);
    tool.lpszText = text.data();
    // The parent's handle and uId identify the tool. Deleting it first replaces the old text;
    // where none is registered the deletion does nothing.
    SendMessageW(d.tooltip, TTM_DELTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    SendMessageW(d.tooltip, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
}

void attach(TControl& control, HWND hwnd)
{
    TControl::Impl& d = implOf(control);
    d.hwnd = hwnd;
    if (!hwnd)
        return;
    // The property and the subclass come before the brush, font and look, so the messages those
    // send already pass through controlProc. After a failed creation the handle is simply null.
    SetPropW(hwnd, controlProperty, &control);
    SetWindowSubclass(hwnd, controlProc, 0, reinterpret_cast<DWORD_PTR>(&control));
    applyBrush(d);
    applyFont(control);
    applyLook(d);
}

} // namespace

// Installed: the family enumerates. Its glyphs: those GDI finds in the face it selects
// for the name, which is the face itself once it is installed.
std::bitset<256> glyphsOfFace(const std::string& name)
{
    std::bitset<256> glyphs;
    const std::wstring face = toWide(name);
    // The name must fit lfFaceName with its terminator, and an empty one would match every family.
    if (face.empty() || face.size() >= LF_FACESIZE)
        return glyphs;
    LOGFONTW wanted{};
    wanted.lfCharSet = DEFAULT_CHARSET;
    face.copy(wanted.lfFaceName, LF_FACESIZE - 1);
    bool found = false;
    HDC dc = GetDC(nullptr);
    EnumFontFamiliesExW(
        dc, &wanted,
        [](const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM found) -> int {
            *reinterpret_cast<bool*>(found) = true;
            // One match is enough, so 0 ends the enumeration.
            return 0;
        },
        reinterpret_cast<LPARAM>(&found), 0);
    if (found) {
        HFONT font = CreateFontW(0, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                                 OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                                 DEFAULT_PITCH | FF_DONTCARE, face.c_str());
        HGDIOBJ previous = SelectObject(dc, font);
        std::string all;
        for (int c = 0x20; c <= 0xFF; ++c)
            all += char(c);
        const std::wstring characters = toWide(all);
        std::vector<WORD> indices(characters.size());
        // Index i means character 0x20 + i only while the conversion keeps one wide character per
        // byte. 0xFFFF marks a character without a glyph.
        if (characters.size() == all.size() &&
            GetGlyphIndicesW(dc, characters.c_str(), int(characters.size()), indices.data(),
                             GGI_MARK_NONEXISTING_GLYPHS) != GDI_ERROR)
            for (std::size_t i = 0; i < indices.size(); ++i)
                glyphs.set(0x20 + i, indices[i] != 0xFFFF);
        // GDI does not delete a font that is still selected.
        SelectObject(dc, previous);
        DeleteObject(font);
    }
    ReleaseDC(nullptr, dc);
    return glyphs;
}

void setHintFontRecord(const TFontRec& font)
{
    // Tooltips already made keep their font until applyHintFont runs for them again, as
    // rescaleHint does.
    hintFontRecord = font;
}

void rescaleHint(TControl& control)
{
    TControl::Impl& d = implOf(control);
    if (d.hwnd && d.tooltip)
        applyHintFont(d);
}

TControl::Impl& implOf(const TControl& control)
{
    return *control.d_;
}

ControlState& stateOf(const TControl& control)
{
    return implOf(control);
}

TControl* controlOf(HWND hwnd)
{
    // Null for a window the layer did not attach, such as one inside a system control.
    return hwnd ? static_cast<TControl*>(GetPropW(hwnd, controlProperty)) : nullptr;
}

void giveTabFocus(TControl& control, bool forward)
{
    (void)forward;
    HWND hwnd = implOf(control).hwnd;
    if (!hwnd)
        return;
    SetFocus(hwnd);
    // As the dialog manager does: an edit box entered by the keyboard has its text selected.
    wchar_t name[16] = {};
    // Windows ignores case in class names, so the comparison does too. A longer name is cut to 15
    // characters and cannot equal "Edit".
    GetClassNameW(hwnd, name, 16);
    if (lstrcmpiW(name, L"Edit") == 0)
        SendMessageW(hwnd, EM_SETSEL, 0, -1);
}

const wchar_t* formClass()
{
    // The class must exist before CreateWindowExW is given its name, so asking for the name
    // registers it.
    registerClasses();
    return L"FlowkitForm";
}

const wchar_t* imageClass()
{
    registerClasses();
    return L"FlowkitImage";
}

const wchar_t* applicationClass()
{
    registerClasses();
    return L"FlowkitApplication";
}

int toDevice(int logical, UINT dpi)
{
    return MulDiv(logical, int(dpi), 96);
}

int toLogical(int device, UINT dpi)
{
    return MulDiv(device, 96, int(dpi));
}

UINT dpiOf(const TControl& control)
{
    HWND hwnd = implOf(control).hwnd;
    const UINT dpi = hwnd ? GetDpiForWindow(hwnd) : 0;
    // Never 0, so toLogical has a valid divisor even without a window.
    return dpi ? dpi : 96;
}

COLORREF toColorRef(TColor color)
{
    // A system colour is looked up at each call and so follows a change of the desktop's colours.
    if ((color & 0xFF000000u) == 0xFF000000u)
        return GetSysColor(int(color & 0xFFu));
    return color & 0xFFFFFFu; // 0x00BBGGRR already
}

HBRUSH paintColours(TControl& control, HDC dc)
{
    const TControl::Impl& d = implOf(control);
    SetTextColor(dc, toColorRef(textColor(d.font.color, d.color)));
    SetBkColor(dc, toColorRef(d.color));
    // The control keeps the brush; the receiver must not delete it.
    return d.brush;
}

void placeWindow(TControl& control)
{
    TControl::Impl& d = implOf(control);
    if (!d.hwnd)
        return;
    const UINT dpi = dpiOf(control);
    // A width of 100 becomes 150 at 144 dpi. The resulting WM_SIZE arrives before this call
    // returns.
    SetWindowPos(d.hwnd, nullptr, toDevice(d.left, dpi), toDevice(d.top, dpi),
                 toDevice(std::max(d.width, 0), dpi), toDevice(std::max(d.height, 0), dpi),
                 SWP_NOZORDER | SWP_NOACTIVATE);
}

void reportResize(TControl& control)
{
    TControl::Impl& d = implOf(control);
    if (!d.hwnd)
        return;
    const int w = control.clientWidth();
    const int h = control.clientHeight();
    // WM_SIZE and the setters can both report one change; comparing with the last size reported
    // lets onResize run once. The new size is stored before the call, so a resize made inside
    // onResize compares with the right values.
    if (w == d.reportedWidth && h == d.reportedHeight)
        return;
    d.reportedWidth = w;
    d.reportedHeight = h;
    if (control.onResize)
        control.onResize();
}

void applyFont(TControl& control)
{
    TControl::Impl& d = implOf(control);
    if (!d.hwnd)
        return;
    HFONT old = d.hfont;
    // The window's current text helps choose the face, so it is read before the font is made.
    d.hfont = makeFont(d.font, dpiOf(control), fromWide(windowText(d.hwnd)), &d.namedFace);
    // The window must hold the new font before the old one is deleted, as it draws with the handle
    // it was given.
    SendMessageW(d.hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(d.hfont), TRUE);
    if (old)
        DeleteObject(old);
    if (d.fontChanged)
        d.fontChanged();
}

void createWindow(TControl& control, const wchar_t* windowClass, DWORD style, DWORD exStyle,
                  bool createdSunken)
{
    TControl::Impl& d = implOf(control);
    d.createdSunken = createdSunken;
    HWND parent = d.parent ? implOf(*d.parent).hwnd : nullptr;
    // A child needs its parent's window first; without it the control stays windowless.
    if (!parent)
        return;
    // Ids run from 1 to 65535, which fits the low word of WM_COMMAND: serial 65534 gives 65535,
    // and 65535 starts again at 1. A repeated id does no harm here, since handleMessage finds the
    // child by its handle.
    const auto id = reinterpret_cast<HMENU>(static_cast<INT_PTR>(d.serial % 0xFFFF + 1));
    attach(control,
           CreateWindowExW(exStyle, windowClass, L"",
                           style | WS_CHILD | WS_CLIPSIBLINGS | (d.visible ? WS_VISIBLE : 0), 0, 0,
                           0, 0, parent, id, instance(), nullptr));
}

void createTopLevelWindow(TControl& control, const wchar_t* windowClass, DWORD style, DWORD exStyle,
                          HWND owner)
{
    TControl::Impl& d = implOf(control);
    HWND hwnd = CreateWindowExW(exStyle, windowClass, L"", style, 0, 0, 0, 0, owner, nullptr,
                                instance(), nullptr);
    // 96 stands in when creation failed or Windows gives no dpi.
    d.dpi = hwnd ? GetDpiForWindow(hwnd) : 96;
    if (d.dpi == 0)
        d.dpi = 96;
    attach(control, hwnd);
}

void recreateWindow(TControl& control, DWORD style)
{
    TControl::Impl& d = implOf(control);
    HWND old = d.hwnd;
    if (!old)
        return;
    // Whatever has to survive is read from the old window first; destroying it loses the text,
    // selection, limit, password character and focus.
    wchar_t windowClass[64] = {};
    GetClassNameW(old, windowClass, 64);
    const int length = GetWindowTextLengthW(old);
    // One character more than the text, for the terminator GetWindowTextW writes; resize then cuts
    // it off.
    std::wstring text(std::size_t(length) + 1, L'\0');
    GetWindowTextW(old, text.data(), length + 1);
    text.resize(std::size_t(length));
    DWORD selStart = 0;
    DWORD selEnd = 0;
    SendMessageW(old, EM_GETSEL, reinterpret_cast<WPARAM>(&selStart),
                 reinterpret_cast<LPARAM>(&selEnd));
    const LRESULT limit = SendMessageW(old, EM_GETLIMITTEXT, 0, 0);
    const LRESULT password = SendMessageW(old, EM_GETPASSWORDCHAR, 0, 0);
    const DWORD exStyle = DWORD(GetWindowLongPtrW(old, GWL_EXSTYLE));
    const bool focused = GetFocus() == old;

    // Quiet while the text moves over: the box's own text is the same.
    auto command = std::move(d.command);
    // A moved-from callback may still hold something, so it is emptied explicitly.
    d.command = nullptr;
    // The old window is detached before it is destroyed, so its last messages do not reach the
    // control.
    d.hwnd = nullptr;
    RemovePropW(old, controlProperty);
    RemoveWindowSubclass(old, controlProc, 0);
    HWND hwnd = CreateWindowExW(exStyle, windowClass, text.c_str(), style, 0, 0, 0, 0,
                                GetParent(old), GetMenu(old), instance(), nullptr);
    // The new window goes directly behind the old one and so inherits its place among its siblings
    // once that is gone.
    SetWindowPos(hwnd, old, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    DestroyWindow(old);
    attach(control, hwnd);
    if (hwnd) {
        // attach has restored the brush, font and look; the edit box's own state follows. A
        // password character is set only if there was one, and the selection comes after the text
        // it refers to.
        SendMessageW(hwnd, EM_SETLIMITTEXT, WPARAM(limit), 0);
        if (password)
            SendMessageW(hwnd, EM_SETPASSWORDCHAR, WPARAM(password), 0);
        SendMessageW(hwnd, EM_SETSEL, selStart, LPARAM(selEnd));
        placeWindow(control);
        applyHint(d);
        if (focused)
            SetFocus(hwnd);
    }
    // Put back last, so the notifications caused above found no command handler.
    d.command = std::move(command);
}

TControl::TControl(TControl* parent) : d_(std::make_unique<Impl>())
{
    d_->parent = parent;
    d_->form = parent ? parent->form() : nullptr;
    // A control joins the list its parent keeps for children and passes the same list on, so a
    // whole subtree shares one unless a container sets its own childTabStops. No window is made
    // yet.
    d_->tabStops = parent ? parent->d_->childTabStops : nullptr;
    d_->childTabStops = d_->tabStops;
    d_->serial = nextSerial++;
}

TControl::~TControl()
{
    // The list must drop its pointer to this control while the control still exists.
    if (d_->tabStop && d_->tabStops)
        d_->tabStops->removeTabStop(this);
    dropTooltip(*d_);
    // WM_NCDESTROY reaches controlProc during this call and still needs the Impl. The font and
    // brush are deleted afterwards, when no window uses them.
    if (d_->hwnd)
        DestroyWindow(d_->hwnd); // its children go with it
    if (d_->hfont)
        DeleteObject(d_->hfont);
    if (d_->ownsBrush)
        DeleteObject(d_->brush);
}

void TControl::setBounds(int left, int top, int width, int height)
{
    // Without a window the bounds are dropped, not kept for later.
    if (!d_->hwnd)
        return;
    d_->left = left;
    d_->top = top;
    d_->width = std::max(width, 0);
    d_->height = std::max(height, 0);
    placeWindow(*this);
    // Does nothing if WM_SIZE has already reported this size.
    reportResize(*this);
}

int TControl::left() const
{
    // The value last set, at 96 dpi, not read back from the window.
    return d_->hwnd ? d_->left : 0;
}

int TControl::top() const
{
    return d_->hwnd ? d_->top : 0;
}

int TControl::width() const
{
    return d_->hwnd ? d_->width : 0;
}

int TControl::height() const
{
    return d_->hwnd ? d_->height : 0;
}

int TControl::clientWidth() const
{
    RECT r{};
    // The area inside the frame; 0 without a window or when the call fails.
    return d_->hwnd && GetClientRect(d_->hwnd, &r) ? int(r.right - r.left) : 0;
}

int TControl::clientHeight() const
{
    RECT r{};
    return d_->hwnd && GetClientRect(d_->hwnd, &r) ? int(r.bottom - r.top) : 0;
}

void TControl::setColor(TColor color)
{
    // Works without a window too: the brush is made now, and attach makes it again for the new
    // window.
    d_->color = color;
    applyBrush(*d_);
}

void TControl::setFont(const TFontRec& font)
{
    d_->font = font;
    applyFont(*this);
}

void TControl::setLook(Look look)
{
    // Kept without a window, for attach to apply. With one, a changed edge alters the client area,
    // so the size is reported.
    d_->look = look;
    if (!d_->hwnd)
        return;
    applyLook(*d_);
    reportResize(*this);
}

void TControl::setVisible(bool on)
{
    // createWindow reads this for WS_VISIBLE, so a child can be hidden before it has a window.
    d_->visible = on;
    if (!d_->hwnd)
        return;
    // SW_SHOWNA shows a child without activating it; SW_SHOW activates the form.
    if (d_->parent)
        ShowWindow(d_->hwnd, on ? SW_SHOWNA : SW_HIDE);
    else
        ShowWindow(d_->hwnd, on ? SW_SHOW : SW_HIDE);
}

bool TControl::showing() const
{
    // Also false while a parent is hidden, whatever setVisible was last given.
    return d_->hwnd && IsWindowVisible(d_->hwnd);
}

void TControl::setEnabled(bool on)
{
    if (d_->hwnd)
        EnableWindow(d_->hwnd, on);
}

bool TControl::enabled() const
{
    return d_->hwnd && IsWindowEnabled(d_->hwnd);
}

void TControl::setCursor(Cursor cursor)
{
    const wchar_t* shape = nullptr;
    switch (cursor) {
    case Cursor::arrow:
        shape = IDC_ARROW;
        break;
    case Cursor::iBeam:
        shape = IDC_IBEAM;
        break;
    case Cursor::cross:
        shape = IDC_CROSS;
        break;
    case Cursor::hand:
        shape = IDC_HAND;
        break;
    case Cursor::wait:
        shape = IDC_WAIT;
        break;
    case Cursor::none:
        break;
    }
    // A null cursor makes handleMessage leave WM_SETCURSOR to the default procedure. System
    // cursors are shared and are not destroyed. The change shows at the next WM_SETCURSOR.
    d_->cursor = shape ? LoadCursorW(nullptr, shape) : nullptr;
}

void TControl::setHint(const std::string& text)
{
    if (!d_->hwnd)
        return;
    d_->hint = text;
    applyHint(*d_);
}

std::string TControl::hint() const
{
    return d_->hwnd ? d_->hint : std::string();
}

void TControl::setAccessibleName(const std::string& name)
{
    // Nothing is sent to the window; the name is looked at when WM_GETOBJECT arrives.
    if (d_->hwnd)
        d_->accessibleName = name;
}

std::string TControl::accessibleName() const
{
    return d_->hwnd ? d_->accessibleName : std::string();
}

void TControl::setTabStop(bool on)
{
    // Keeps the control from being added to the list twice.
    if (on == d_->tabStop)
        return;
    d_->tabStop = on;
    if (d_->hwnd) {
        // The style bit only mirrors the flag; the list is updated even when there is no window.
        const LONG_PTR style = GetWindowLongPtrW(d_->hwnd, GWL_STYLE);
        SetWindowLongPtrW(d_->hwnd, GWL_STYLE,
                          on ? style | WS_TABSTOP : style & ~LONG_PTR(WS_TABSTOP));
    }
    if (d_->tabStops) {
        if (on)
            d_->tabStops->addTabStop(this);
        else
            d_->tabStops->removeTabStop(this);
    }
}

void TControl::setFocus()
{
    if (d_->hwnd)
        SetFocus(d_->hwnd);
}

bool TControl::focused() const
{
    return d_->hwnd && GetFocus() == d_->hwnd;
}

void TControl::invalidate()
{
    // FALSE leaves the background unerased before the repaint, which comes with a later WM_PAINT.
    if (d_->hwnd)
        InvalidateRect(d_->hwnd, nullptr, FALSE);
}

} // namespace flowkit
