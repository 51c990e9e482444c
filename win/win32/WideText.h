// Texts across the window layer's edge on Windows: Windows-1251 bytes to the UTF-16 of the
// W functions, and the UTF-16 units the layer reads a window's text in (the layer converts
// those).
#pragma once

#include <string>
#include <string_view>

namespace flowkit {

std::wstring toWide(std::string_view cp1251);

// The same units, as the window layer's shared code takes them.
inline std::u16string_view unitsOf(std::wstring_view text)
{
    return {reinterpret_cast<const char16_t*>(text.data()), text.size()};
}

} // namespace flowkit
