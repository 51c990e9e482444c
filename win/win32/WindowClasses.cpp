/*
 * Hands out each class name only after registering the classes, so a window can be created from
 * the returned name at once, and creates child and top-level windows at zero size.
 */
#include "win/win32/WindowClasses.h"

namespace flowkit {

namespace {

long nextIdentifier = 0;

HINSTANCE instance()
{
    return GetModuleHandleW(nullptr);
}

void registerClass(const wchar_t* name)
{
    WNDCLASSEXW c{};
    c.cbSize = sizeof c;
    // Without this style a second quick click arrives as another button-down message, not as a
    // double click.
    c.style = CS_DBLCLKS;
    c.lpfnWndProc = DefWindowProcW; // the work is done in the subclass procedure
    c.hInstance = instance();
    c.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    c.lpszClassName = name;
    RegisterClassExW(&c);
}

const wchar_t* registered(const wchar_t* name)
{
    // The static's initialiser runs on the first request for any of the names and registers all
    // three; later calls skip it.
    static const bool once = [] {
        registerClass(L"FlowkitForm");
        registerClass(L"FlowkitImage");
        registerClass(L"FlowkitApplication");
        return true;
    }();
    (void)once;
    return name;
}

} // namespace

const wchar_t* formClass()
{
    return registered(L"FlowkitForm");
}

const wchar_t* imageClass()
{
    return registered(L"FlowkitImage");
}

const wchar_t* applicationClass()
{
    return registered(L"FlowkitApplication");
}

HWND createChildWindow(const wchar_t* windowClass, DWORD style, DWORD exStyle, HWND parent)
{
    // Keeps identifiers within 1 to 65535, the 16 bits WM_COMMAND carries, and never 0: counter 0
    // gives 1, 65534 gives 65535, 65535 gives 1 again. A repeat does not misroute commands, since
    // Win32Window::route finds the child by its handle.
    const auto id = reinterpret_cast<HMENU>(static_cast<INT_PTR>(nextIdentifier++ % 0xFFFF + 1));
    return CreateWindowExW(exStyle, windowClass, L"",
                           style | WS_CHILD | WS_CLIPSIBLINGS | WS_VISIBLE, 0, 0, 0, 0, parent, id,
                           instance(), nullptr);
}

HWND createTopLevelWindow(const wchar_t* windowClass, DWORD style, DWORD exStyle, HWND owner)
{
    return CreateWindowExW(exStyle, windowClass, L"", style, 0, 0, 0, 0, owner, nullptr, instance(),
                           nullptr);
}

} // namespace flowkit
