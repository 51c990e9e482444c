// The C library's long double functions, the reference the x87 instructions are held
// against in the tests: they agree except in the last bit of some sines, cosines,
// tangents and powers of two. Not a substitute for the instructions (the engine's digits
// are the instructions' own); only the tests use them.
#pragma once

#include "core/Extended.h"

#include <cmath>
#include <numbers>

namespace flowkit::libm {

inline Extended sine(Extended x)
{
    return std::sin(x);
}
inline Extended cosine(Extended x)
{
    return std::cos(x);
}
inline Extended partialTangent(Extended x)
{
    return std::tan(x);
}
// The angle of the point (x, y), in (-pi, pi]; y first, as FPATAN takes them.
inline Extended arcTangent(Extended y, Extended x)
{
    return std::atan2(y, x);
}
inline Extended log2(Extended x)
{
    return std::log2(x);
}
// 2^f for 0 <= f < 1.
inline Extended powerOfTwoFraction(Extended f)
{
    return std::exp2(f);
}
inline Extended squareRoot(Extended x)
{
    return std::sqrt(x);
}
inline Extended log2OfE()
{
    return std::numbers::log2e_v<Extended>;
}
inline Extended pi()
{
    return std::numbers::pi_v<Extended>;
}

} // namespace flowkit::libm
