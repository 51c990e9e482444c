// The page's modal box: a dialog element over the page, which takes no input meanwhile.
#pragma once

#include <string>

namespace flowkit {

// Shows the box (the text's lines separated by "\r\n") and returns once the user has closed
// it, with Enter, Escape or a click: the evaluation that asked for it waits meanwhile.
void showWebMessageBox(const std::string& text, const std::string& caption);

} // namespace flowkit
