// Where Win32 hands the keys of keyboard navigation to the layer: Tab, Up, Down, Page Up
// and Page Down pressed in a tab stop (WM_KEYDOWN), and the character the Tab key makes
// (WM_CHAR), which goes nowhere once navigation has taken the key.
#pragma once

#include "win/Native.h"

#include <windows.h>

namespace flowkit {

// True when navigation took the message of a tab stop: it then goes no further.
bool takenByNavigation(NativeEvents& events, UINT message, WPARAM key);

} // namespace flowkit
