/*
 * Checks the TData record: which fields its setters touch, how a value of one kind reads as text,
 * real or integer, and how compareValues relates two records. Small builders make one record per
 * kind, so the tables can state operands inline. In the comparisons the left operand's kind picks
 * the rule and the right operand is converted to fit it.
 */
#include "core/TData.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace flowkit;

namespace {

TData real(double x)
{
    TData d;
    makeReal(d, x);
    return d;
}

TData text(const char* s)
{
    TData d;
    makeString(d, s);
    return d;
}

TData integer(std::int32_t i)
{
    TData d;
    makeInteger(d, i);
    return d;
}

// Sets the kind alone and leaves the other fields as a new record has them, which gives records of
// kinds the builders above do not make, such as kindArray and kindUnanswered.
TData ofKind(std::uint8_t kind)
{
    TData d;
    d.kind = kind;
    return d;
}

TEST(TData, SettersChangeOnlyTheirFields)
{
    TData d = text("MathEval Exception");
    // The integer and the link are filled by hand so that makeEmpty has something to keep and
    // something to clear: the link to the next record must go, the integer must stay.
    d.intValue = 1;
    TData other;
    d.next = &other;
    makeEmpty(d);
    // An empty record keeps its text and integer: the formula engine's error marker.
    EXPECT_EQ(d.kind, kindEmpty);
    EXPECT_EQ(d.strValue, "MathEval Exception");
    EXPECT_EQ(d.intValue, 1);
    EXPECT_EQ(d.next, nullptr);

    makeReal(d, 2.5);
    EXPECT_EQ(d.kind, kindReal);
    // The old text survives under the new kind, so strValue says nothing about a record's value
    // unless kind is checked first.
    EXPECT_EQ(d.strValue, "MathEval Exception");
}

TEST(TData, ConversionsByKind)
{
    EXPECT_EQ(toText(ofKind(kindEmpty)), "");
    EXPECT_EQ(toText(ofKind(kindUnanswered)), "");
    EXPECT_EQ(toText(integer(-12)), "-12");
    // Written with 15 significant digits, the last one rounded up from 6 to 7.
    EXPECT_EQ(toText(real(2.0 / 3.0)), "0.666666666666667");
    EXPECT_EQ(toText(text("x")), "x");

    EXPECT_EQ(toReal(ofKind(kindEmpty)), 0.0);
    EXPECT_EQ(toReal(ofKind(kindUnanswered)), 0.0);
    EXPECT_EQ(toReal(ofKind(kindArray)), 0.0);
    EXPECT_EQ(toReal(integer(7)), 7.0);
    EXPECT_EQ(toReal(text("1,5")), 15.0); // no number test on the way
    // The text is read digit by digit: 3 times a 0.1 already rounded to double lands one step
    // above the double nearest to 0.3.
    EXPECT_EQ(toReal(text("0.3")), 0.30000000000000004);

    EXPECT_EQ(toInteger(text("12abc")), 12);
    EXPECT_EQ(toInteger(ofKind(kindEmpty)), 0);
}

// 2^31 has just bit 31 set in its low 32 bits, which reads as the smallest signed integer. Values
// outside the signed 64-bit range, infinities and NaN have no such low bits to keep and give 0.
TEST(TData, RealToIntegerRoundsHalfToEvenAndKeepsLow32Bits)
{
    const struct
    {
        double value;
        std::int32_t expected;
    } cases[] = {
        {2.5, 2},
        {3.5, 4},
        {-2.5, -2},
        {-0.5, 0},
        {4294967298.0, 2}, // 2^32 + 2: low 32 bits
        {2147483648.0, -2147483647 - 1},
        {9.3e18, 0}, // beyond the signed 64-bit range
        {std::numeric_limits<double>::infinity(), 0},
        {std::numeric_limits<double>::quiet_NaN(), 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(toInteger(real(c.value)), c.expected) << c.value;
}

TEST(CompareValues, ModesFollowTheLeftOperand)
{
    const struct
    {
        TData a;
        TData b;
        std::uint8_t relation;
        bool expected;
    } cases[] = {
        {real(0.0), real(1e-7), relLess, true},
        {real(1.0000000000000002e-7), real(1e-7), relLess, false},
        {real(-0.0), real(1e-7), relLess, true},
        {real(1e-7), real(1e-7), relLessEqual, true},
        {real(5), text("4x"), relGreater, true},
        {integer(5), text("4x"), relGreater, true},
        {integer(5), real(4.5), relEqual, false}, // 4.5 rounds to 4
        {text("abc"), text("ABD"), relLess, true},
        {text("abc"), text("ABC"), relEqual, false},
        {text("abc"), text("ABC"), relLessEqual, true},
        {text("ab"), text("abc"), relLess, true},
        {text(""), text(""), relEqual, true},
        {text("\xE0"), text("b"), relGreater, true}, // bytes compare unsigned
        {text("10"), integer(10), relEqual, true},
        {ofKind(kindArray), real(1), relEqual, false},
        {real(1), real(1), 6, false},
        {text("a"), text("a"), 9, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(compareValues(c.a, c.b, c.relation), c.expected)
            << "kind " << int(c.a.kind) << " relation " << int(c.relation) << " with "
            << toText(c.a) << " and " << toText(c.b);
}

TEST(CompareValues, EmptyLeftIsTrueOnlyAgainstEmpty)
{
    // The relation code makes no difference here: two empty records compare true even for a strict
    // order, and an empty one differs from 0 and from "" under all six codes.
    for (std::uint8_t relation = 0; relation <= 5; ++relation) {
        EXPECT_TRUE(compareValues(ofKind(kindEmpty), ofKind(kindEmpty), relation));
        EXPECT_FALSE(compareValues(ofKind(kindEmpty), real(0), relation));
        EXPECT_FALSE(compareValues(ofKind(kindEmpty), text(""), relation));
    }
}

TEST(CompareValues, TextComparisonStopsAtAZeroByte)
{
    // The builder takes a C string, so this record holds just "ab"; withZero is made from a
    // std::string and keeps all four bytes. Hence withZero is both <= and >= "ab" without being
    // equal to it.
    const TData a = text(std::string("ab\0z", 4).c_str());
    TData withZero;
    makeString(withZero, std::string("ab\0z", 4));
    EXPECT_FALSE(compareValues(withZero, text("ab"), relEqual)); // byte for byte
    EXPECT_TRUE(compareValues(withZero, text("ab"), relLessEqual));
    EXPECT_TRUE(compareValues(withZero, text("ab"), relGreaterEqual));
    EXPECT_TRUE(compareValues(a, text("ab"), relEqual));
}

TEST(CompareValues, NaNFollowsIeee)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_FALSE(compareValues(real(nan), real(1), relLess));
    EXPECT_FALSE(compareValues(real(nan), real(nan), relEqual));
    EXPECT_TRUE(compareValues(real(nan), real(nan), relNotEqual));
}

} // namespace
