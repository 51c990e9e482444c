#include "levels/PowerOfTen.h"

#include <array>

namespace levels {

namespace {

// Built by the compiler, whose extended arithmetic rounds exactly as the processor's does
// at 64-bit precision, whatever precision a thread of the program starts with.
constexpr std::array<Extended, exactPowerLimit + 1> exactPowers = [] {
    std::array<Extended, exactPowerLimit + 1> table{};
    Extended p = 1.0_x;
    for (Extended& entry : table) {
        entry = p;
        p *= 10.0_x;
    }
    return table;
}();

// 10^(2^i) and 10^-(2^i) for i = 0..8. Up to 10^16 exact; 10^32 = 5^32 * 2^32 needs 75
// bits, so it is split exactly into the rounded power and its remainder; the rest are
// squares, and the negative ones quotients.
constexpr int binaryPowers = 9;

constexpr std::array<WideReal, binaryPowers> positivePowers = [] {
    std::array<WideReal, binaryPowers> table{};
    WideReal p{10.0_x, 0.0_x};
    for (int i = 0; i < binaryPowers; ++i) {
        table[i] = p;
        p = p * p;
    }
    return table;
}();

constexpr std::array<WideReal, binaryPowers> negativePowers = [] {
    std::array<WideReal, binaryPowers> table{};
    for (int i = 0; i < binaryPowers; ++i)
        table[i] = WideReal{1.0_x, 0.0_x} / positivePowers[i];
    return table;
}();

} // namespace

Extended exactPowerOfTen(int k)
{
    return exactPowers[static_cast<std::size_t>(k)];
}

WideReal powerOfTen(int k)
{
    if (k >= 0 && k <= exactPowerLimit)
        return {exactPowers[static_cast<std::size_t>(k)], 0.0_x};
    const auto& table = k < 0 ? negativePowers : positivePowers;
    unsigned bits = static_cast<unsigned>(k < 0 ? -k : k);
    WideReal p{1.0_x, 0.0_x};
    for (int i = 0; bits != 0 && i < binaryPowers; ++i, bits >>= 1)
        if (bits & 1)
            p = p * table[static_cast<std::size_t>(i)];
    return p;
}

} // namespace levels
