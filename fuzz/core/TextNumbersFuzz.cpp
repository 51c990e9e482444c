// Any byte string through every text conversion: no crash, no undefined behaviour, and
// the properties the tool relies on.
#include "core/TData.h"
#include "core/TextNumbers.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::string lowered = flowkit::lowerAscii(text);
    if (lowered.size() != text.size())
        std::abort();
    const bool number = flowkit::isNumberText(lowered);
    const double x = flowkit::textToReal(lowered);
    if (number && std::isnan(x))
        std::abort(); // a number text never reads as NaN
    (void)flowkit::textToInteger(text);
    const std::string written = flowkit::realToText(x);
    if (std::isfinite(x) && !flowkit::isNumberText(written))
        std::abort(); // every finite result is written as a number text

    flowkit::TData a, b;
    flowkit::makeString(a, text);
    flowkit::makeReal(b, x);
    for (std::uint8_t relation = 0; relation < 7; ++relation) {
        (void)flowkit::compareValues(a, b, relation);
        (void)flowkit::compareValues(b, a, relation);
    }
    (void)flowkit::toInteger(b);
    return 0;
}
