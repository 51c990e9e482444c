// What the warning box holds after the tool has warned a number of times, as the tool's
// tests expect it: the warning text (Windows-1251) on each line, lines separated by "\r\n".
#pragma once

#include "conversion/ConversionSettings.h"
#include "core/Cp1251.h"

#include <string>

namespace vibroconv {

inline std::string warningLines(int count)
{
    const std::string warning = flowkit::utf8ToCp1251(warningText);
    std::string memo;
    for (int i = 0; i < count; ++i)
        memo += (i ? "\r\n" : "") + warning;
    return memo;
}

} // namespace vibroconv
