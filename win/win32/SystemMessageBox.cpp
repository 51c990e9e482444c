/*
 * Widens both strings, then shows them in a modal box that waits for the user.
 */
#include "win/win32/SystemMessageBox.h"

#include "win/win32/WideText.h"

namespace flowkit {

void showSystemMessageBox(const std::string& text, const std::string& caption, HWND owner)
{
    MessageBoxW(owner, toWide(text).c_str(), toWide(caption).c_str(), MB_OK);
}

} // namespace flowkit
