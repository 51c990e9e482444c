// Window classes and the creation of windows: the classes of our own windows (forms,
// images, the application window), registered once, and new windows of any class.
#pragma once

#include <windows.h>

namespace flowkit {

const wchar_t* formClass();
const wchar_t* imageClass();
const wchar_t* applicationClass();

// A visible child window of `parent`, of no size, with an identifier of its own.
HWND createChildWindow(const wchar_t* windowClass, DWORD style, DWORD exStyle, HWND parent);
// A top-level window owned by `owner` (none: null), hidden.
HWND createTopLevelWindow(const wchar_t* windowClass, DWORD style, DWORD exStyle, HWND owner);

} // namespace flowkit
