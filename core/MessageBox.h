// The one way the component layer shows a message box. The core has no windows: the
// window layer installs the real box at start-up, and tests or the command-line tool
// install their own. With no hook installed, the message goes to standard error.
#pragma once

#include <functional>
#include <string>

namespace flowkit {

// Text and caption are Windows-1251 bytes. The box is modal: the call returns once the
// user has closed it.
using MessageBoxHook = std::function<void(const std::string& text, const std::string& caption)>;

// Installs `hook` and returns the one it replaces.
MessageBoxHook setMessageBoxHook(MessageBoxHook hook);

void showMessageBox(const std::string& text, const std::string& caption);

} // namespace flowkit
