// The system's own message box: the text, the caption, an OK button and no icon.
#pragma once

#include <windows.h>

#include <string>

namespace flowkit {

// Modal; returns once the user has closed it. Owned by `owner` (null: none), which takes
// no input meanwhile.
void showSystemMessageBox(const std::string& text, const std::string& caption, HWND owner);

} // namespace flowkit
