// The processor's operations (X87.h) against the C library's long double functions. They
// agree except in the last bit of some sines, cosines, tangents and powers of two; the
// arctangent and the logarithm agree exactly.
#include "core/X87.h"
#include "core/ExtendedFunctions.h"
#include "expr/Operations.h"
#include "tests/expr/LibmReference.h"
#include "tests/support/Emulation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <random>

using namespace flowkit;

namespace {

double rounded(Extended x)
{
    return static_cast<double>(x);
}

TEST(X87, AgreesWithTheCLibrary)
{
    VIBROCONV_NEEDS_PROCESSOR_X87();
    std::mt19937_64 random(42);
    std::uniform_real_distribution<double> angle(-100, 100);
    std::uniform_real_distribution<double> positive(1e-6, 1e6);
    std::uniform_real_distribution<double> fraction(0, 1);
    int trigDifferences = 0;
    int powerDifferences = 0;
    const int n = 20000;
    for (int i = 0; i < n; ++i) {
        const Extended a = angle(random);
        const Extended p = positive(random);
        const Extended f = fraction(random);
        EXPECT_EQ(rounded(fpu::x87::arcTangent(a, p)), rounded(libm::arcTangent(a, p)));
        EXPECT_EQ(rounded(fpu::x87::log2(p)), rounded(libm::log2(p)));
        EXPECT_EQ(rounded(fpu::x87::squareRoot(p)), rounded(libm::squareRoot(p)));
        trigDifferences += rounded(fpu::x87::sine(a)) != rounded(libm::sine(a));
        trigDifferences += rounded(fpu::x87::cosine(a)) != rounded(libm::cosine(a));
        trigDifferences += rounded(fpu::x87::partialTangent(a)) != rounded(libm::partialTangent(a));
        powerDifferences +=
            rounded(fpu::x87::powerOfTwoFraction(f)) != rounded(libm::powerOfTwoFraction(f));
    }
    EXPECT_LT(trigDifferences, 3 * n / 100);
    EXPECT_LT(powerDifferences, n / 100);
}

TEST(X87, Constants)
{
    EXPECT_EQ(fpu::x87::log2OfE(), libm::log2OfE());
    EXPECT_EQ(fpu::x87::pi(), libm::pi());
    EXPECT_EQ(fpu::x87::ln2(), std::numbers::ln2_v<Extended>);
}

TEST(X87, Scale)
{
    EXPECT_EQ(fpu::x87::scale(1.5L, 3), 12.0L);
    EXPECT_EQ(fpu::x87::scale(1.5L, -1), 0.75L);
    EXPECT_TRUE(std::isinf(fpu::x87::scale(1.5L, 1e300L)));
    EXPECT_EQ(fpu::x87::scale(1.5L, -1e300L), 0.0L);
}

TEST(X87, NothingTraps)
{
    // Masked exceptions: the non-finite results come back as values.
    EXPECT_TRUE(std::isinf(fpu::x87::log2(0)));
    EXPECT_TRUE(std::isnan(fpu::x87::log2(-1)));
    EXPECT_TRUE(std::isnan(fpu::x87::squareRoot(-1)));
    EXPECT_TRUE(std::isinf(fpu::x87::naturalLog(0)));
}

// The four operations push one value of their own while they run. Here the caller has
// eight extended values live around an addition: the register stack is full when it
// starts, and the compiler must make room.
[[gnu::noinline]] Extended productAroundAnAddition(const volatile Extended* v, const double& x,
                                                   const double& y, double& sum)
{
    const Extended a = v[0], b = v[1], c = v[2], d = v[3];
    const Extended e = v[4], f = v[5], g = v[6], h = v[7];
    arithmetic::add(x, y, sum);
    return ((a * b) * (c * d)) * ((e * f) * (g * h));
}

TEST(X87, ArithmeticFindsRoomOnAFullRegisterStack)
{
    volatile Extended v[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    double sum = 0.0;
    EXPECT_EQ(productAroundAnAddition(v, 1.5, 2.25, sum), 40320.0L);
    EXPECT_EQ(sum, 3.75);
}

TEST(X87, AngleLimit)
{
    EXPECT_TRUE(fpu::reducibleAngle(9223372036854775807.0L));
    EXPECT_FALSE(fpu::reducibleAngle(9223372036854775808.0L));
    EXPECT_FALSE(fpu::reducibleAngle(-9223372036854775808.0L));
    EXPECT_TRUE(fpu::reducibleAngle(-9223372036854775807.0L));
}

} // namespace
