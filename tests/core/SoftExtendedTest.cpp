// The software extended arithmetic against the x87 itself and against MPFR. Every exact
// operation (+ - * /, the square root, the roundings and conversions) must give the x87's
// bits, special operands included; each transcendental must be the correctly rounded
// result (MPFR's), and its agreement with this processor's instruction is printed, not
// asserted: the instructions are one unit off in a few per cent of their results.
#include "core/SoftFunctions.h"
#include "core/SoftLiteral.h"
#include "core/SoftTables.h"

#include <gtest/gtest.h>
#include <mpfr.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <random>
#include <string>
#include <vector>

using flowkit::SoftExtended;

namespace {

using Hard = long double; // the x87's own

// The x87 format is ten bytes: the significand in the first eight, sign and exponent in the next
// two. Copying the bytes involves no conversion, so a signalling NaN arrives with its bits intact.
Hard hard(SoftExtended x)
{
    Hard h = 0;
    std::memcpy(&h, &x.significand, 8);
    std::memcpy(reinterpret_cast<char*>(&h) + 8, &x.signAndExponent, 2);
    return h;
}
// The inverse of hard(). Just the ten meaningful bytes are read; the padding after them in a long
// double has no defined value.
SoftExtended soft(Hard h)
{
    SoftExtended x;
    std::memcpy(&x.significand, &h, 8);
    std::memcpy(&x.signAndExponent, reinterpret_cast<const char*>(&h) + 8, 2);
    return x;
}

// Compares encodings, not values: +0 and -0 count as different and a NaN can match itself, neither
// of which == would give.
bool sameBits(SoftExtended a, Hard b)
{
    const SoftExtended s = soft(b);
    return a.significand == s.significand && a.signAndExponent == s.signAndExponent;
}

// Writes the sign and exponent word, then the significand, in hexadecimal: 1.0 reads
// 3fff:8000000000000000.
std::string show(SoftExtended x)
{
    char text[64];
    std::snprintf(text, sizeof text, "%04x:%016llx", x.signAndExponent,
                  static_cast<unsigned long long>(x.significand));
    return text;
}

// Operands of every kind: any exponent, near the ends of the range, subnormals, zeros,
// infinities and NaNs, and pairs close to each other (cancellation).
class Operands
{
public:
    // The seed fixes the whole sequence, so a failing pair turns up again on the next run.
    explicit Operands(std::uint64_t seed) : random_(seed) {}

    // Draws one of 16 kinds: 0 to 4 are the awkward ones, the other eleven ordinary magnitudes.
    // Kinds 0, 3 and a successful 4 return early and leave last_ alone, so a neighbour is taken
    // from the latest normal number made at the end of the function.
    SoftExtended next()
    {
        const unsigned kind = random_() % 16;
        const bool negative = (random_() & 1) != 0;
        const std::uint16_t sign = negative ? 0x8000 : 0;
        // The format stores the leading 1 explicitly, so a normal number must have bit 63 set.
        std::uint64_t m = random_() | (std::uint64_t{1} << 63);
        // The shift is at most 63, so bit 63 survives the mask; a shift of 60 keeps the top four
        // bits.
        if (random_() % 4 == 0) // few significant bits: exact results, ties
            m &= ~std::uint64_t{0} << (random_() % 64);
        int e;
        switch (kind) {
        case 0: // subnormal
            // With an exponent field of 0, shifting by 1 to 63 clears the leading bit but leaves
            // at least one bit set, so the result is subnormal and not zero.
            return SoftExtended::fromBits(m >> (1 + random_() % 63), sign);
        case 1: // the smallest and largest exponents
            e = static_cast<int>(random_() % 40) + 1;
            break;
        case 2:
            // Fields 0x7FFE down to 0x7FD7. 0x7FFF is left out because it marks infinities and
            // NaNs.
            e = 0x7FFE - static_cast<int>(random_() % 40);
            break;
        case 3: // special values
            switch (random_() % 5) {
            case 0:
                return SoftExtended::zero(negative);
            case 1:
                return SoftExtended::infinity(negative);
            case 2: // quiet NaN
                // Bits 63 and 62 both set make the NaN quiet; the bits below are a random payload.
                return SoftExtended::fromBits((std::uint64_t{3} << 62) | (random_() >> 2),
                                              static_cast<std::uint16_t>(sign | 0x7FFF));
            case 3: // signalling NaN
                // Bit 62 stays clear, which makes the NaN signalling. The final 1 keeps the
                // payload from being zero, which would encode an infinity.
                return SoftExtended::fromBits((std::uint64_t{1} << 63) | (random_() >> 2) | 1,
                                              static_cast<std::uint16_t>(sign | 0x7FFF));
            default:
                // Small whole numbers from -20 to 20, which give exact quotients, equal operands
                // and zeros often.
                return SoftExtended(static_cast<std::int64_t>(random_() % 41) - 20);
            }
        case 4: // beside the last operand
            // Moves the last number by -4 to +3 units in the last place and keeps its sign, so
            // subtracting the pair cancels nearly all the bits. Setting bit 63 again keeps the
            // result normal if the step carried out of the significand's range. Without a usable
            // last number the case falls through to an ordinary one.
            if (last_.isFinite() && !last_.isZero())
                return SoftExtended::fromBits((last_.significand + (random_() % 8) - 4) |
                                                  (std::uint64_t{1} << 63),
                                              last_.signAndExponent);
            [[fallthrough]];
        default: // ordinary magnitudes
            // Exponents from -80 to 79, close enough for sums to overlap and also far enough apart
            // for one operand to vanish into rounding.
            e = 16383 + static_cast<int>(random_() % 160) - 80;
            break;
        }
        last_ = SoftExtended::fromBits(m, static_cast<std::uint16_t>(sign | e));
        return last_;
    }

private:
    std::mt19937_64 random_;
    SoftExtended last_;
};

// The x87's operations, kept from being worked out by the compiler.
Hard hardAdd(Hard a, Hard b)
{
    Hard r;
    // "t" is the top of the register stack and "u" the register below it. The instruction pops one
    // of its two inputs, so st(1) is declared clobbered; otherwise the compiler would lose track
    // of the stack depth.
    __asm__("faddp" : "=t"(r) : "0"(a), "u"(b) : "st(1)");
    return r;
}
Hard hardSubtract(Hard a, Hard b)
{
    Hard r;
    // b is on top and a below, and the result must be a - b. AT&T syntax swaps the names of the
    // popping subtractions, so fsubrp is the one that gives it.
    __asm__("fsubrp" : "=t"(r) : "0"(b), "u"(a) : "st(1)");
    return r;
}
Hard hardMultiply(Hard a, Hard b)
{
    Hard r;
    __asm__("fmulp" : "=t"(r) : "0"(a), "u"(b) : "st(1)");
    return r;
}
Hard hardDivide(Hard a, Hard b)
{
    Hard r;
    // The same swap of names as for subtraction: with b on top this gives a / b, not b / a.
    __asm__("fdivrp" : "=t"(r) : "0"(b), "u"(a) : "st(1)");
    return r;
}
Hard hardSquareRoot(Hard a)
{
    Hard r;
    __asm__("fsqrt" : "=t"(r) : "0"(a));
    return r;
}
Hard hardRound(Hard a)
{
    Hard r;
    // Rounds by the mode in the control word, so the comparison with roundedInteger() presumes
    // round to nearest, ties to even.
    __asm__("frndint" : "=t"(r) : "0"(a));
    return r;
}

// Runs both implementations on the same random pairs and compares the encodings, NaN payloads
// included. One operand stream serves the whole table, so adding or moving an operation changes
// the operands of those after it. Operations with one argument ignore b, though it is still drawn.
TEST(SoftExtended, ExactOperationsGiveTheX87sBits)
{
    Operands operands(40);
    const struct
    {
        const char* name;
        std::function<SoftExtended(SoftExtended, SoftExtended)> ours;
        std::function<Hard(Hard, Hard)> x87;
    } operations[] = {
        {"+", [](SoftExtended a, SoftExtended b) { return a + b; }, hardAdd},
        {"-", [](SoftExtended a, SoftExtended b) { return a - b; }, hardSubtract},
        {"*", [](SoftExtended a, SoftExtended b) { return a * b; }, hardMultiply},
        {"/", [](SoftExtended a, SoftExtended b) { return a / b; }, hardDivide},
        {"sqrt", [](SoftExtended a, SoftExtended) { return sqrt(a); },
         [](Hard a, Hard) { return hardSquareRoot(a); }},
        {"rint", [](SoftExtended a, SoftExtended) { return a.roundedInteger(); },
         [](Hard a, Hard) { return hardRound(a); }},
        {"trunc", [](SoftExtended a, SoftExtended) { return a.truncated(); },
         [](Hard a, Hard) { return std::trunc(a); }},
        {"scale",
         [](SoftExtended a, SoftExtended b) { return a.scaled(b.significand % 200 - 100); },
         [](Hard a, Hard b) {
             // The power lies in -100 to 99: a remainder of 30 gives -70. The remainder is
             // unsigned, so it is made an int before 100 is taken off.
             return std::ldexp(a, static_cast<int>(soft(b).significand % 200) - 100);
         }},
    };
    for (const auto& op : operations) {
        int failures = 0;
        // Five failures end the loop for this operation, so one broken operation does not flood
        // the output or stop the others from being tried.
        for (int i = 0; i < 400000 && failures < 5; ++i) {
            const SoftExtended a = operands.next(), b = operands.next();
            const SoftExtended ours = op.ours(a, b);
            const Hard x87 = op.x87(hard(a), hard(b));
            if (!sameBits(ours, x87)) {
                ++failures;
                ADD_FAILURE() << show(a) << " " << op.name << " " << show(b) << ": " << show(ours)
                              << ", the x87 " << show(soft(x87));
            }
        }
    }
}

TEST(SoftExtended, ConversionsAndComparisonsAreTheX87s)
{
    Operands operands(41);
    std::mt19937_64 random(42);
    for (int i = 0; i < 400000; ++i) {
        const SoftExtended a = operands.next(), b = operands.next();
        const Hard ha = hard(a), hb = hard(b);
        // volatile forces a store in memory as a 53-bit double. Kept in an x87 register, the value
        // could retain extended bits and hide the rounding under test.
        const volatile double d = static_cast<double>(ha);
        ASSERT_EQ(std::bit_cast<std::uint64_t>(static_cast<double>(a)),
                  std::bit_cast<std::uint64_t>(static_cast<double>(d)))
            << show(a);
        if (!std::isnan(d)) { // a double's NaN payload is not the x87's
            ASSERT_TRUE(sameBits(SoftExtended(static_cast<double>(d)), static_cast<Hard>(d)))
                << show(a);
        }
        // If either operand is a NaN, all three comparisons must be false, even when both have the
        // same bits.
        ASSERT_EQ(a == b, ha == hb) << show(a) << " " << show(b);
        ASSERT_EQ(a < b, ha < hb) << show(a) << " " << show(b);
        ASSERT_EQ(a <= b, ha <= hb) << show(a) << " " << show(b);
        long long stored;
        // fistpll rounds by the current mode and pops its operand, hence the clobbered st. For a
        // NaN or a value out of range it stores the smallest 64-bit integer, and toInt64Rounded()
        // has to give the same.
        __asm__("fistpll %0" : "=m"(stored) : "t"(ha) : "st");
        ASSERT_EQ(a.toInt64Rounded(), stored) << show(a);
        // A C++ cast truncates and is undefined outside the integer's range, so the check stops
        // short of 2^63, about 9.22e18. A NaN fails the comparison and is skipped too.
        if (std::fabs(ha) < 9.2e18L) {
            ASSERT_EQ(static_cast<std::int64_t>(a), static_cast<long long>(ha)) << show(a);
        }
        // Shifting by 0 to 63 bits spreads the integers over all lengths; unshifted random words
        // would nearly all be close to the top of the range.
        const auto n = static_cast<std::int64_t>(random() >> (random() % 64));
        ASSERT_TRUE(sameBits(SoftExtended(n), static_cast<Hard>(n)));
        ASSERT_TRUE(sameBits(SoftExtended(-n), static_cast<Hard>(-n)));
        // A 64-bit significand holds any 64-bit integer exactly, so the way there and back must
        // lose nothing.
        const std::uint64_t u = random();
        ASSERT_TRUE(sameBits(SoftExtended(u), static_cast<Hard>(u)));
        ASSERT_EQ(static_cast<std::uint64_t>(SoftExtended(u)), u);
    }
}

// Spells one token three ways: as a string for messages, through readLiteral, and with an L suffix
// for the compiler. 16000 has no point, so its suffix makes it a long, which converts to Hard
// exactly.
#define LITERAL(text)                                                                              \
    {                                                                                              \
#text, flowkit::soft::readLiteral(#text), text##L                                          \
    }

// The list passes double's range on purpose: 1e-324 and 1e309 would become zero and infinity if
// read through a double. 1e-4940 is subnormal even in the extended format.
TEST(SoftExtended, LiteralsReadAsTheCompilersLongDouble)
{
    const struct
    {
        const char* text;
        SoftExtended ours;
        Hard compilers;
    } literals[] = {
        LITERAL(0.1),
        LITERAL(2.718281828459045),
        LITERAL(0.70710678118654752440),
        LITERAL(0.1151292546),
        LITERAL(9223372036854775808.0),
        LITERAL(4294967297.0),
        LITERAL(1e-324),
        LITERAL(1e309),
        LITERAL(1e-4000),
        LITERAL(1e4000),
        LITERAL(1e-4940),
        LITERAL(1.18973149535723176502e4932),
        LITERAL(5e12),
        LITERAL(99999999999999.5),
        LITERAL(123456789012345678901234567890.0),
        LITERAL(0x1p-80),
        LITERAL(0xa.a152d0970e2d598p-6),
        LITERAL(0x9.9289fd1e3489454p-66),
        LITERAL(0xc.90fdaa22168c2348p-1),
        LITERAL(0xc.90fdaa22168c2358p-1),
        LITERAL(0x1.00000000000000018p0),
        LITERAL(0x1.00000000000000008p0),
        LITERAL(16000),
    };
    for (const auto& l : literals)
        EXPECT_TRUE(sameBits(l.ours, l.compilers)) << l.text << ": " << show(l.ours);
}

// ---- The transcendentals -----------------------------------------------------------------

constexpr mpfr_prec_t working = 320;

// Owns one MPFR number from construction to destruction. Copying is deleted because two copies
// would free the same storage. A new number is NaN until something sets it. The default of 320
// bits leaves 256 beyond the extended significand for cancellation.
struct Big
{
    mpfr_t x;
    explicit Big(mpfr_prec_t precision = working) { mpfr_init2(x, precision); }
    ~Big() { mpfr_clear(x); }
    Big(const Big&) = delete;
    Big& operator=(const Big&) = delete;
};

// The value rounded to the 64-bit significand, as an extended number.
SoftExtended correctlyRounded(const Big& exact)
{
    // The one rounding happens on the way into this 64-bit number; reading it out as a long double
    // is then exact for results in the normal range. Rounding through another precision first
    // could round twice and miss the nearest value.
    Big r(64);
    mpfr_set(r.x, exact.x, MPFR_RNDN);
    return soft(mpfr_get_ld(r.x, MPFR_RNDN));
}

// Exact, since the 64 bits of the operand fit easily in the working precision.
void setHard(Big& b, SoftExtended x)
{
    mpfr_set_ld(b.x, hard(x), MPFR_RNDN);
}

// pi66 = 0x3243F6A8885A308D3 * 2^-64, the x87's reduction constant.
void setPi66(Big& b)
{
    // The constant has 66 bits and scaling by a power of two touches just the exponent, so nothing
    // is rounded here.
    mpfr_set_str(b.x, "3243F6A8885A308D3", 16, MPFR_RNDN);
    mpfr_mul_2si(b.x, b.x, -64, MPFR_RNDN);
}

// sin, cos or tan of x reduced by pi66: f(x + k (pi - pi66) / 2) with k the nearest whole
// number to x / (pi66 / 2).
void reducedByPi66(Big& out, SoftExtended x, int (*f)(mpfr_ptr, mpfr_srcptr, mpfr_rnd_t))
{
    // The x87 takes k pi66 / 2 off x. Adding k (pi - pi66) / 2 instead leaves the same remainder
    // plus k true quarter turns of pi, so MPFR's function picks the right quadrant by itself. For
    // x = 3 the quotient is about 1.91, k is 2 and the shift is pi - pi66.
    Big pi66, pi, half, k, arg;
    setPi66(pi66);
    mpfr_const_pi(pi.x, MPFR_RNDN);
    setHard(arg, x);
    mpfr_div_2si(half.x, pi66.x, 1, MPFR_RNDN);
    mpfr_div(k.x, arg.x, half.x, MPFR_RNDN);
    mpfr_round(k.x, k.x);
    // From here pi holds the correction and no longer pi. The subtraction cancels close to 70
    // leading bits, which the working precision can spare.
    mpfr_sub(pi.x, pi.x, pi66.x, MPFR_RNDN);
    mpfr_div_2si(pi.x, pi.x, 1, MPFR_RNDN);
    mpfr_mul(pi.x, pi.x, k.x, MPFR_RNDN);
    mpfr_add(arg.x, arg.x, pi.x, MPFR_RNDN);
    f(out.x, arg.x, MPFR_RNDN);
}

// Tallies for one function. A miss against MPFR also fails the test; a miss against the processor
// merely lowers the printed percentage.
struct Agreement
{
    long total = 0;
    long withMpfr = 0;
    long withX87 = 0;
};

// Needs at least one counted case, since total is the divisor.
void report(const char* name, const Agreement& a)
{
    std::printf("%-22s correctly rounded %ld of %ld; the same as this x87 %.3f %%\n", name,
                a.withMpfr, a.total,
                100.0 * static_cast<double>(a.withX87) / static_cast<double>(a.total));
}

Hard x87f2xm1(Hard x)
{
    Hard r;
    // The instruction is defined for arguments from -1 to 1, so callers must keep finite x in that
    // range.
    __asm__("f2xm1" : "=t"(r) : "0"(x));
    return r;
}
Hard x87fyl2x(Hard y, Hard x)
{
    Hard r;
    // Computes y log2 x with x on top and y below, then pops, leaving the result where y was.
    __asm__("fyl2x" : "=t"(r) : "0"(x), "u"(y) : "st(1)");
    return r;
}
Hard x87fyl2xp1(Hard y, Hard x)
{
    Hard r;
    // Defined just for |x| below 1 - sqrt(1/2), about 0.29. Adding 1 inside the instruction keeps
    // the digits of a tiny x that a separate addition would round away.
    __asm__("fyl2xp1" : "=t"(r) : "0"(x), "u"(y) : "st(1)");
    return r;
}
Hard x87fpatan(Hard y, Hard x)
{
    Hard r;
    // The angle of the point (x, y), with the quadrant taken from both signs, as atan2 does.
    __asm__("fpatan" : "=t"(r) : "0"(x), "u"(y) : "st(1)");
    return r;
}
Hard x87fsin(Hard x)
{
    Hard r;
    // The operand must be below 2^63 in magnitude; beyond that the instruction leaves it unreduced
    // and unchanged.
    __asm__("fsin" : "=t"(r) : "0"(x));
    return r;
}
Hard x87fcos(Hard x)
{
    Hard r;
    __asm__("fcos" : "=t"(r) : "0"(x));
    return r;
}
Hard x87fptan(Hard x)
{
    Hard one, r;
    // fptan leaves two values: a 1 on top and the tangent below it. Both must be declared as
    // outputs, or the extra register would unbalance the stack.
    __asm__("fptan" : "=t"(one), "=u"(r) : "0"(x));
    return r;
}

// A random extended number of magnitude in [2^low, 2^high), either sign when `signed_`.
SoftExtended randomIn(std::mt19937_64& random, int low, int high, bool signed_)
{
    // The exponent runs from low to high - 1, so -5 and 20 give -5 to 19. high must be greater
    // than low, or the remainder divides by zero.
    const int e = low + static_cast<int>(random() % static_cast<std::uint64_t>(high - low));
    const std::uint16_t sign = signed_ && (random() & 1) != 0 ? 0x8000 : 0;
    return SoftExtended::fromBits(random() | (std::uint64_t{1} << 63),
                                  static_cast<std::uint16_t>(sign | (16383 + e)));
}

// check() draws a pair (y, x), computes it in software, in MPFR and on the processor, and counts
// the agreements. Functions of one argument receive y = 1 and ignore it, so the same loop serves
// both shapes. Up to five mismatches with MPFR are reported per function, while the loop runs on
// to complete the tally.
TEST(SoftExtended, TranscendentalsAreCorrectlyRounded)
{
    std::mt19937_64 random(43);
    const int count = 60000;
    const auto check = [&](const char* name, auto argument, auto ours, auto exact, auto x87) {
        Agreement a;
        int failures = 0;
        for (int i = 0; i < count; ++i) {
            const auto [y, x] = argument();
            const SoftExtended r = ours(y, x);
            Big e;
            exact(e, y, x);
            const SoftExtended want = correctlyRounded(e);
            ++a.total;
            if (r.significand == want.significand && r.signAndExponent == want.signAndExponent)
                ++a.withMpfr;
            else if (++failures <= 5)
                ADD_FAILURE() << name << " of " << show(y) << ", " << show(x) << ": " << show(r)
                              << ", correctly rounded " << show(want);
            // Counted without an assertion, because the instruction itself may not be correctly
            // rounded.
            if (sameBits(r, x87(hard(y), hard(x))))
                ++a.withX87;
        }
        report(name, a);
    };
    const SoftExtended one(1);
    check(
        "2^x - 1, |x| <= 1",
        [&] {
            return std::pair{one, randomIn(random, -70, 0, true)};
        },
        [](SoftExtended, SoftExtended x) { return flowkit::soft::twoToXMinus1(x); },
        [](Big& e, SoftExtended, SoftExtended x) {
            setHard(e, x);
            mpfr_exp2(e.x, e.x, MPFR_RNDN);
            // For x near 2^-70 the power is 1 plus a tiny part, and taking 1 off cancels about 70
            // bits; some 250 remain, far more than the 64 needed.
            mpfr_sub_ui(e.x, e.x, 1, MPFR_RNDN);
        },
        [](Hard, Hard x) { return x87f2xm1(x); });
    // Makes the reference for the three logarithm checks. The inner lambda copies plusOne, so it
    // stays valid after this one returns. x + 1 is exact here: an x near 2^-80 needs about 144 of
    // the 320 bits.
    const auto yLog2 = [](bool plusOne) {
        return [plusOne](Big& e, SoftExtended y, SoftExtended x) {
            Big by;
            setHard(e, x);
            if (plusOne)
                mpfr_add_ui(e.x, e.x, 1, MPFR_RNDN);
            mpfr_log2(e.x, e.x, MPFR_RNDN);
            setHard(by, y);
            mpfr_mul(e.x, e.x, by.x, MPFR_RNDN);
        };
    };
    check(
        "y log2 x",
        [&] {
            // x is drawn positive because a negative one has no real logarithm; the sign of the
            // result comes from y as well as from x lying above or below 1.
            return std::pair{randomIn(random, -5, 20, true), randomIn(random, -1000, 1000, false)};
        },
        [](SoftExtended y, SoftExtended x) { return flowkit::soft::yLog2X(y, x); }, yLog2(false),
        x87fyl2x);
    check(
        "log2 x, x near 1",
        [&] {
            // The exponent field is 16383 or 16382, so x lies in [1, 2) or [0.5, 1), on both sides
            // of the point where the logarithm crosses zero.
            return std::pair{
                one, SoftExtended::fromBits(random() | (std::uint64_t{1} << 63),
                                            static_cast<std::uint16_t>(16383 - (random() & 1)))};
        },
        [](SoftExtended y, SoftExtended x) { return flowkit::soft::yLog2X(y, x); }, yLog2(false),
        x87fyl2x);
    check(
        "y log2(x + 1)",
        [&] {
            // The upper exponent keeps |x| below 0.25, inside the range the instruction accepts.
            return std::pair{randomIn(random, -5, 20, true), randomIn(random, -80, -2, true)};
        },
        [](SoftExtended y, SoftExtended x) { return flowkit::soft::yLog2XPlus1(y, x); },
        yLog2(true), x87fyl2xp1);
    check(
        "atan2",
        [&] {
            // Both operands take either sign, so the four quadrants are covered.
            return std::pair{randomIn(random, -40, 40, true), randomIn(random, -40, 40, true)};
        },
        [](SoftExtended y, SoftExtended x) { return flowkit::soft::arcTangent(y, x); },
        [](Big& e, SoftExtended y, SoftExtended x) {
            Big bx;
            setHard(e, y);
            setHard(bx, x);
            mpfr_atan2(e.x, e.x, bx.x, MPFR_RNDN);
        },
        x87fpatan);
    const auto angle = [&] {
        // Three ranges: below 1, where little or no reduction is needed; 1 to 128, with small k;
        // and 2^20 up to 2^63, where k is large enough for the difference between pi66 and pi to
        // matter.
        const int range = static_cast<int>(random() % 3);
        return std::pair{one, range == 0   ? randomIn(random, -40, 0, true)
                              : range == 1 ? randomIn(random, 0, 7, true)
                                           : randomIn(random, 20, 63, true)};
    };
    check(
        "sin", angle, [](SoftExtended, SoftExtended x) { return flowkit::soft::sine(x); },
        [](Big& e, SoftExtended, SoftExtended x) { reducedByPi66(e, x, mpfr_sin); },
        [](Hard, Hard x) { return x87fsin(x); });
    check(
        "cos", angle, [](SoftExtended, SoftExtended x) { return flowkit::soft::cosine(x); },
        [](Big& e, SoftExtended, SoftExtended x) { reducedByPi66(e, x, mpfr_cos); },
        [](Hard, Hard x) { return x87fcos(x); });
    check(
        "tan", angle, [](SoftExtended, SoftExtended x) { return flowkit::soft::tangent(x); },
        [](Big& e, SoftExtended, SoftExtended x) { reducedByPi66(e, x, mpfr_tan); },
        [](Hard, Hard x) { return x87fptan(x); });
    // Printed for information; no assertion depends on the count.
    std::printf("results the working precision left in doubt: %llu\n",
                flowkit::soft::doubtfulRoundings());
}

// Each constant of the tables is its value rounded to nearest at 128 bits.
TEST(SoftExtended, TablesHoldTheirValues)
{
    namespace t = flowkit::soft::tables;
    using flowkit::soft::Wide;
    // Computes the constant at the working precision, rounds it once to 128 bits and compares it
    // with the table's entry rebuilt as an MPFR number.
    const auto expect = [](const char* name, int i, const Wide& w, auto compute) {
        Big exact, rounded(128), ours(128);
        compute(exact.x, i);
        mpfr_set(rounded.x, exact.x, MPFR_RNDN);
        // The 128-bit significand goes in as two 64-bit halves, high * 2^64 + low, because MPFR
        // takes an unsigned long. The sum fits the 128 bits of ours, so it is exact.
        mpfr_set_ui(ours.x, static_cast<unsigned long>(w.m >> 64), MPFR_RNDN);
        mpfr_mul_2si(ours.x, ours.x, 64, MPFR_RNDN);
        mpfr_add_ui(ours.x, ours.x, static_cast<unsigned long>(static_cast<std::uint64_t>(w.m)),
                    MPFR_RNDN);
        // The value is m * 2^(e - 127): with just the top bit of m set and e = 0 it is 1.
        mpfr_mul_2si(ours.x, ours.x, w.e - 127, MPFR_RNDN);
        if (w.neg)
            mpfr_neg(ours.x, ours.x, MPFR_RNDN);
        // Zeros compare equal whatever their sign, which suits entries such as powerOfTwoMinus1
        // for j = 0.
        EXPECT_TRUE(mpfr_equal_p(ours.x, rounded.x) != 0) << name << "[" << i << "]";
    };
    // 2^(j/64), so j = 32 gives the square root of 2. Dividing by 64 is exact.
    const auto twoToThe = [](mpfr_ptr r, long j) {
        mpfr_set_si(r, j, MPFR_RNDN);
        mpfr_div_ui(r, r, 64, MPFR_RNDN);
        mpfr_exp2(r, r, MPFR_RNDN);
    };
    expect("ln2", 0, t::ln2, [](mpfr_ptr r, int) { mpfr_const_log2(r, MPFR_RNDN); });
    expect("log2OfE", 0, t::log2OfE, [](mpfr_ptr r, int) {
        mpfr_const_log2(r, MPFR_RNDN);
        mpfr_ui_div(r, 1, r, MPFR_RNDN);
    });
    expect("pi", 0, t::pi, [](mpfr_ptr r, int) { mpfr_const_pi(r, MPFR_RNDN); });
    expect("halfPi", 0, t::halfPi, [](mpfr_ptr r, int) {
        mpfr_const_pi(r, MPFR_RNDN);
        mpfr_div_2ui(r, r, 1, MPFR_RNDN);
    });
    expect("twoOverPi66", 0, t::twoOverPi66, [](mpfr_ptr r, int) {
        Big pi66;
        setPi66(pi66);
        mpfr_ui_div(r, 2, pi66.x, MPFR_RNDN);
    });
    // j runs through negative values, so the index is moved by 64: -64 is entry 0, 0 is entry 64
    // and 64 is entry 128.
    for (int j = -64; j <= 64; ++j) {
        expect("powerOfTwo", j, t::powerOfTwo[j + 64], twoToThe);
        expect("powerOfTwoMinus1", j, t::powerOfTwoMinus1[j + 64], [&](mpfr_ptr r, long k) {
            twoToThe(r, k);
            mpfr_sub_ui(r, r, 1, MPFR_RNDN);
        });
    }
    for (int i = 0; i < 128; ++i)
        expect("log2Part", i, t::log2Part[i], [](mpfr_ptr r, int k) {
            // reciprocal[k] is in units of 2^-16, and the entry is what remains of its negated
            // log2 once whole[k] is taken off. A reciprocal of 0x8000 means 1/2, whose negated
            // log2 is 1; with a whole part of 1 the entry would be 0.
            mpfr_set_ui(r, t::reciprocal[k], MPFR_RNDN);
            mpfr_div_2ui(r, r, 16, MPFR_RNDN);
            mpfr_log2(r, r, MPFR_RNDN);
            mpfr_neg(r, r, MPFR_RNDN);
            mpfr_sub_si(r, r, t::whole[k], MPFR_RNDN);
        });
    // 65 entries, both ends included: the last is the arc tangent of 1, a quarter of pi.
    for (int j = 0; j <= 64; ++j)
        expect("arcTangent", j, t::arcTangent[j], [](mpfr_ptr r, int k) {
            mpfr_set_ui(r, static_cast<unsigned long>(k), MPFR_RNDN);
            mpfr_div_ui(r, r, 64, MPFR_RNDN);
            mpfr_atan(r, r, MPFR_RNDN);
        });
    // The series: 1/(k+1)!, (-1)^k/(k+1), (-1)^k/(2k+1), (-1)^k/(2k+1)!, (-1)^k/(2k)!.
    const auto inverseFactorial = [](mpfr_ptr r, int n, bool negative) {
        // Gives 1/n! with the sign asked for. For sinSeries at k = 3 that is n = 7 and odd k, so
        // -1/5040; cosSeries at k = 0 uses 0! = 1.
        mpfr_fac_ui(r, static_cast<unsigned long>(n), MPFR_RNDN);
        mpfr_ui_div(r, 1, r, MPFR_RNDN);
        if (negative)
            mpfr_neg(r, r, MPFR_RNDN);
    };
    for (int k = 0; k < 14; ++k)
        expect("expm1Series", k, t::expm1Series[k],
               [&](mpfr_ptr r, int i) { inverseFactorial(r, i + 1, false); });
    for (int k = 0; k < 19; ++k)
        expect("log1pSeries", k, t::log1pSeries[k], [](mpfr_ptr r, int i) {
            // The signs alternate from plus: k = 3 gives -1/4.
            mpfr_set_si(r, i % 2 == 0 ? 1 : -1, MPFR_RNDN);
            mpfr_div_ui(r, r, static_cast<unsigned long>(i + 1), MPFR_RNDN);
        });
    for (int k = 0; k < 10; ++k)
        expect("atanSeries", k, t::atanSeries[k], [](mpfr_ptr r, int i) {
            // Odd denominators with alternating signs: k = 3 gives -1/7.
            mpfr_set_si(r, i % 2 == 0 ? 1 : -1, MPFR_RNDN);
            mpfr_div_ui(r, r, static_cast<unsigned long>(2 * i + 1), MPFR_RNDN);
        });
    for (int k = 0; k < 17; ++k) {
        expect("sinSeries", k, t::sinSeries[k],
               [&](mpfr_ptr r, int i) { inverseFactorial(r, 2 * i + 1, i % 2 != 0); });
        expect("cosSeries", k, t::cosSeries[k],
               [&](mpfr_ptr r, int i) { inverseFactorial(r, 2 * i, i % 2 != 0); });
    }
}

// Zeros, infinities, NaNs and exact cases: what the instructions give.
TEST(SoftExtended, TranscendentalsOfSpecialOperandsAreTheX87s)
{
    const Hard inf = INFINITY, nan = NAN;
    const std::vector<Hard> values = {0.0L, -0.0L, 1.0L, -1.0L, 2.0L,  0.5L,     8.0L,  0.25L,
                                      inf,  -inf,  nan,  3.0L,  -3.0L, 1e-4940L, 0.125L};
    const auto same = [](SoftExtended ours, Hard x87) {
        // Any NaN stands for any other: the engine never looks into one. An inexact
        // result may be the instruction's one unit off (the test above holds it to MPFR).
        const SoftExtended theirs = soft(x87);
        // The significands are unsigned, so the smaller is taken from the larger; the other way
        // round the difference would wrap.
        const std::uint64_t apart = ours.significand > theirs.significand
                                        ? ours.significand - theirs.significand
                                        : theirs.significand - ours.significand;
        // The one-unit allowance needs equal sign and exponent and a finite, nonzero result. Zeros
        // and infinities must therefore match exactly, sign included.
        return sameBits(ours, x87) || (ours.isNaN() && std::isnan(x87)) ||
               (ours.isFinite() && !ours.isZero() &&
                ours.signAndExponent == theirs.signAndExponent && apart == 1);
    };
    for (const Hard a : values) {
        // Finite values beyond 1 are outside f2xm1's domain. The NaN fails both conditions, so it
        // is not tried here.
        if (std::fabs(a) <= 1 || std::isinf(a)) {
            EXPECT_TRUE(same(flowkit::soft::twoToXMinus1(soft(a)), x87f2xm1(a))) << "f2xm1 " << a;
        }
        EXPECT_TRUE(same(flowkit::soft::sine(soft(a)), x87fsin(a))) << "sin " << a;
        EXPECT_TRUE(same(flowkit::soft::cosine(soft(a)), x87fcos(a))) << "cos " << a;
        if (!std::isinf(a)) {
            EXPECT_TRUE(same(flowkit::soft::tangent(soft(a)), x87fptan(a))) << "tan " << a;
        }
        // Pairs the 15 values in both orders, 225 pairs in all, so combinations such as zero with
        // infinity are reached from either side.
        for (const Hard b : values) {
            EXPECT_TRUE(same(flowkit::soft::yLog2X(soft(a), soft(b)), x87fyl2x(a, b)))
                << a << " log2 " << b << ": " << show(flowkit::soft::yLog2X(soft(a), soft(b)))
                << ", the x87 " << show(soft(x87fyl2x(a, b)));
            EXPECT_TRUE(same(flowkit::soft::arcTangent(soft(a), soft(b)), x87fpatan(a, b)))
                << "atan2 " << a << " " << b << ": "
                << show(flowkit::soft::arcTangent(soft(a), soft(b))) << ", the x87 "
                << show(soft(x87fpatan(a, b)));
            // Keeps to the range of fyl2xp1. Of the list this lets through both zeros, 0.25, 0.125
            // and 1e-4940; the infinities and the NaN fail the comparison.
            if (std::fabs(b) < 0.29L) {
                EXPECT_TRUE(same(flowkit::soft::yLog2XPlus1(soft(a), soft(b)), x87fyl2xp1(a, b)))
                    << a << " log2p1 " << b;
            }
        }
    }
}

} // namespace
