// The real message box on Qt.
#pragma once

#include <string>

class QWidget;

namespace flowkit {

// A modal box: the text, the caption, an OK button and no icon, owned by `owner` (none:
// no owner), so that the desktop keeps it above that window and shows one taskbar button
// for both. Its lines are separated by plain line breaks, which is what screen readers
// read.
void showQtMessageBox(const std::string& text, const std::string& caption, QWidget* owner);

} // namespace flowkit
