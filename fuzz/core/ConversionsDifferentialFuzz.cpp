// The text conversions against their references, written apart from them, on arbitrary
// bytes: the text read as a number, converted from UTF-8 and from Windows-1251, and its first
// eight bytes taken as a double and written. Any difference is a crash.
#include "tests/core/ConversionsReference.h"

#include "core/Cp1251.h"
#include "core/TextNumbers.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (flowkit::isNumberText(text) != reference::text::isNumberText(text))
        std::abort();
    const double read = flowkit::textToReal(text);
    const double expectedRead = reference::text::textToReal(text);
    if (std::memcmp(&read, &expectedRead, sizeof read) != 0)
        std::abort();
    double plain = expectedRead;
    if (flowkit::readPlainDecimal(text, plain) && !reference::text::isNumberText(text))
        std::abort();
    if (std::memcmp(&plain, &expectedRead, sizeof plain) != 0)
        std::abort();
    if (flowkit::utf8ToCp1251(text) != reference::cp1251::utf8ToCp1251(text))
        std::abort();
    const std::u16string unicode = flowkit::cp1251ToUtf16(text);
    for (std::size_t i = 0; i < size; ++i)
        if (unicode[i] != reference::cp1251::toUnicode(data[i]))
            std::abort();
    if (size >= sizeof(double)) {
        double x;
        std::memcpy(&x, data, sizeof x);
        if (flowkit::realToText(x) != reference::text::realToText(x))
            std::abort();
    }
    return 0;
}
