// The application on Win32: the common controls and COM for assistive technology, the
// hidden application window that owns the forms and carries the program's taskbar
// caption and icon, and the message loop.
#pragma once

#include <windows.h>

namespace flowkit {

// The application window; null while there is none.
HWND applicationWindow();

} // namespace flowkit
