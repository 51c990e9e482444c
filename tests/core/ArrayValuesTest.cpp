// The array and matrix values of the component layer and their references in a TData.
#include "core/TArrayValue.h"
#include "core/TMatrixValue.h"

#include <gtest/gtest.h>

#include <memory>

using namespace flowkit;

namespace {

TData real(double x)
{
    TData d;
    makeReal(d, x);
    return d;
}

TEST(TArrayValue, ReadsItemsByRoundedIndex)
{
    // Half goes to the even index: 0.5 reads item 0, while 1.5 and 2.5 both read item 2. -0.4
    // rounds to 0 and is found; -1 is outside.
    TArrayValue a({real(10), real(11), real(12)});
    struct Row
    {
        double index;
        bool found;
        double value;
    };
    const Row rows[] = {{0, true, 10},   {2, true, 12},     {1.4, true, 11},   {0.5, true, 10},
                        {1.5, true, 12}, {2.5, true, 12},   {-0.4, true, 10},  {3, false, 0},
                        {-1, false, 0},  {1e300, false, 0}, {-1e300, false, 0}};
    for (const auto& row : rows) {
        // -99 is not among the items, so finding it afterwards proves that a failed read leaves
        // the record untouched.
        TData item = real(-99);
        EXPECT_EQ(a.readItem(real(row.index), item), row.found) << row.index;
        EXPECT_EQ(toReal(item), row.found ? row.value : -99) << row.index;
    }
    TData index;
    // An index given as text is converted to a number first.
    makeString(index, "1");
    TData item;
    EXPECT_TRUE(a.readItem(index, item));
    EXPECT_EQ(toReal(item), 11);
}

TEST(TArrayValue, ReferenceInATData)
{
    TArrayValue a;
    TData d;
    makeArrayRef(d, a);
    EXPECT_EQ(d.kind, kindArray);
    EXPECT_EQ(d.intValue, a.handle());
    EXPECT_EQ(TArrayValue::find(d.intValue), &a);
    EXPECT_NE(a.handle(), 0);
}

TEST(TArrayValue, ReferencesAreNotReused)
{
    auto first = std::make_unique<TArrayValue>();
    const std::int32_t gone = first->handle();
    // Ends the first array before the second is made, the moment at which a freed number could be
    // handed out again. It must not be, or an old reference would lead to the wrong array.
    first.reset();
    TArrayValue second;
    EXPECT_NE(second.handle(), gone);
    EXPECT_EQ(TArrayValue::find(gone), nullptr);
    EXPECT_EQ(TArrayValue::find(0), nullptr);
    EXPECT_EQ(TArrayValue::find(-1), nullptr);
}

TEST(TMatrixValue, ItemsAndPlacesOutside)
{
    TMatrixValue m(2, 3);
    EXPECT_EQ(m.rows(), 2);
    EXPECT_EQ(m.columns(), 3);
    m.setItem(1, 2, real(5));
    m.setItem(2, 0, real(6));  // outside: ignored
    m.setItem(-1, 0, real(6)); // outside: ignored
    EXPECT_EQ(m.item(1, 2).kind, kindReal);
    EXPECT_EQ(m.item(1, 2).realValue, 5);
    EXPECT_EQ(m.item(0, 0).kind, kindEmpty);
    EXPECT_EQ(m.item(2, 0).kind, kindEmpty);
    EXPECT_EQ(m.item(0, 3).kind, kindEmpty);
    // Extreme indexes must be rejected before an offset is worked out from them, since that
    // arithmetic could overflow.
    EXPECT_EQ(m.item(INT32_MIN, INT32_MAX).kind, kindEmpty);

    // A negative number of rows counts as zero, which leaves no place to read.
    TMatrixValue none(-2, 5);
    EXPECT_EQ(none.rows(), 0);
    EXPECT_EQ(none.item(0, 0).kind, kindEmpty);
}

TEST(TMatrixValue, ReferenceInATData)
{
    TMatrixValue m(1, 1);
    TData d;
    // The record holds the matrix's number in intValue, and find leads from it back to this same
    // object.
    makeMatrixRef(d, m);
    EXPECT_EQ(d.kind, kindMatrix);
    EXPECT_EQ(TMatrixValue::find(d.intValue), &m);
}

} // namespace
