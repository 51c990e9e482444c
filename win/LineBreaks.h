// Line breaks between the program's texts, which separate lines by "\r\n" as Windows does,
// and the desktop's controls and assistive technology, which separate them by "\n".
#pragma once

#include <string>
#include <string_view>

namespace flowkit {

// Every "\r\n", lone "\r" and lone "\n" becomes "\n".
std::string toLf(std::string_view text);

// Every "\n" becomes "\r\n".
std::string toCrLf(std::string_view text);

} // namespace flowkit
