#include "win/win32/WideText.h"

#include "core/Cp1251.h"

namespace flowkit {

static_assert(sizeof(wchar_t) == sizeof(char16_t), "the W functions take UTF-16");

std::wstring toWide(std::string_view cp1251)
{
    const std::u16string text = cp1251ToUtf16(cp1251);
    return {reinterpret_cast<const wchar_t*>(text.data()), text.size()};
}

} // namespace flowkit
