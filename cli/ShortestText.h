// The shortest text that reads back to the same 64-bit value (std::to_chars without a
// format): the fewest significant digits that round-trip, in fixed or in scientific
// notation, whichever is shorter, fixed on a tie. Where the C++ library has no such
// to_chars (the libc++ of Debian's emscripten), the same text is made from printf's
// correctly rounded digits.
#pragma once

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace vibroconv {

// Writes the text into [first, last) (room for 32 characters is enough); returns its end.
inline char* writeShortest(char* first, char* last, double value)
{
#if !defined(_LIBCPP_VERSION) || _LIBCPP_VERSION >= 14000
    return std::to_chars(first, last, value).ptr;
#else
    char scientific[40];
    if (!(value == value) || value - value != 0) { // NaN, infinities
        const char* text = value != value ? "nan" : value < 0 ? "-inf" : "inf";
        const std::size_t n = std::strlen(text);
        std::memcpy(first, text, n);
        return first + n;
    }
    for (int digits = 1; digits <= 17; ++digits) {
        std::snprintf(scientific, sizeof scientific, "%.*e", digits - 1, value);
        if (std::strtod(scientific, nullptr) == value)
            break;
    }
    // scientific: [-]d[.ddd]e±xx
    const char* p = scientific;
    std::string sign;
    if (*p == '-')
        sign = *p++;
    std::string digits;
    for (; *p != 'e'; ++p)
        if (*p != '.')
            digits += *p;
    const int exponent = std::atoi(p + 1);
    std::string fixed = sign;
    if (exponent < 0) {
        fixed += "0." + std::string(std::size_t(-exponent - 1), '0') + digits;
    } else if (digits.size() <= std::size_t(exponent) + 1) {
        fixed += digits + std::string(std::size_t(exponent) + 1 - digits.size(), '0');
    } else {
        fixed += digits.substr(0, std::size_t(exponent) + 1) + "." +
                 digits.substr(std::size_t(exponent) + 1);
    }
    const std::string shortest =
        fixed.size() <= std::strlen(scientific) ? fixed : std::string(scientific);
    const std::size_t n = std::min(shortest.size(), std::size_t(last - first));
    std::memcpy(first, shortest.data(), n);
    return first + n;
#endif
}

} // namespace vibroconv
