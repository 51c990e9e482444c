// The software extended arithmetic against the x87's instructions on arbitrary operands:
// two 80-bit numbers from the input's first 20 bytes (any encoding the arithmetic can
// make), every exact operation, conversion and comparison bit for bit, and each
// transcendental within one unit of the x87's (which is itself within one unit of the
// correctly rounded result). Any difference is a crash.
#include "core/SoftFunctions.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

using flowkit::SoftExtended;

namespace {

using Hard = long double;

Hard hard(SoftExtended x)
{
    Hard h = 0;
    std::memcpy(&h, &x.significand, 8);
    std::memcpy(reinterpret_cast<char*>(&h) + 8, &x.signAndExponent, 2);
    return h;
}
SoftExtended soft(Hard h)
{
    SoftExtended x;
    std::memcpy(&x.significand, &h, 8);
    std::memcpy(&x.signAndExponent, reinterpret_cast<const char*>(&h) + 8, 2);
    return x;
}

// An encoding the arithmetic produces: the leading bit set exactly where the exponent is
// not 0 (no unnormals or pseudo-denormals).
SoftExtended operand(const std::uint8_t* bytes)
{
    SoftExtended x;
    std::memcpy(&x.significand, bytes, 8);
    std::memcpy(&x.signAndExponent, bytes + 8, 2);
    if ((x.signAndExponent & 0x7FFF) != 0)
        x.significand |= std::uint64_t{1} << 63;
    else
        x.significand &= ~(std::uint64_t{1} << 63);
    return x;
}

void same(SoftExtended ours, Hard x87)
{
    const SoftExtended theirs = soft(x87);
    if (ours.significand != theirs.significand || ours.signAndExponent != theirs.signAndExponent)
        std::abort();
}

// Within one unit, or both NaN.
void near(SoftExtended ours, Hard x87)
{
    const SoftExtended theirs = soft(x87);
    if (ours.isNaN() && theirs.isNaN())
        return;
    if (ours.signAndExponent == theirs.signAndExponent) {
        const std::uint64_t a = ours.significand, b = theirs.significand;
        if ((a > b ? a - b : b - a) <= 1)
            return;
    }
    // One unit across a power of two.
    const Hard o = hard(ours);
    if (std::isfinite(o) && std::isfinite(x87) && std::nextafter(o, x87) == x87)
        return;
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 20)
        return 0;
    const SoftExtended a = operand(data), b = operand(data + 10);
    const Hard ha = hard(a), hb = hard(b);
    Hard r;
    __asm__("faddp" : "=t"(r) : "0"(ha), "u"(hb) : "st(1)");
    same(a + b, r);
    __asm__("fsubrp" : "=t"(r) : "0"(hb), "u"(ha) : "st(1)");
    same(a - b, r);
    __asm__("fmulp" : "=t"(r) : "0"(ha), "u"(hb) : "st(1)");
    same(a * b, r);
    __asm__("fdivrp" : "=t"(r) : "0"(hb), "u"(ha) : "st(1)");
    same(a / b, r);
    __asm__("fsqrt" : "=t"(r) : "0"(ha));
    same(sqrt(a), r);
    __asm__("frndint" : "=t"(r) : "0"(ha));
    same(a.roundedInteger(), r);
    same(a.truncated(), std::trunc(ha));
    const volatile double d = static_cast<double>(ha);
    const double ours = static_cast<double>(a);
    if (std::memcmp(&ours, const_cast<const double*>(&d), sizeof ours) != 0)
        std::abort();
    long long stored;
    __asm__("fistpll %0" : "=m"(stored) : "t"(ha) : "st");
    if (a.toInt64Rounded() != stored)
        std::abort();
    if ((a == b) != (ha == hb) || (a < b) != (ha < hb) || (a <= b) != (ha <= hb))
        std::abort();

    // The transcendentals, where the instructions are defined.
    const bool finite = std::isfinite(ha) && std::isfinite(hb);
    if (finite && std::fabs(ha) <= 1) {
        __asm__("f2xm1" : "=t"(r) : "0"(ha));
        near(flowkit::soft::twoToXMinus1(a), r);
    }
    if (finite) {
        __asm__("fyl2x" : "=t"(r) : "0"(hb), "u"(ha) : "st(1)");
        near(flowkit::soft::yLog2X(a, b), r);
        __asm__("fpatan" : "=t"(r) : "0"(hb), "u"(ha) : "st(1)");
        near(flowkit::soft::arcTangent(a, b), r);
    }
    if (finite && std::fabs(hb) < 0.29L) {
        __asm__("fyl2xp1" : "=t"(r) : "0"(hb), "u"(ha) : "st(1)");
        near(flowkit::soft::yLog2XPlus1(a, b), r);
    }
    if (finite && std::fabs(ha) < 0x1p63L) {
        __asm__("fsin" : "=t"(r) : "0"(ha));
        near(flowkit::soft::sine(a), r);
        __asm__("fcos" : "=t"(r) : "0"(ha));
        near(flowkit::soft::cosine(a), r);
        Hard one;
        __asm__("fptan" : "=t"(one), "=u"(r) : "0"(ha));
        near(flowkit::soft::tangent(a), r);
    }
    return 0;
}
