/*
 * Feeds a table of typed texts through readEntry and checks the kind assigned to each, plus the
 * value where a number is expected. The rows separate texts that could still grow into a number,
 * such as a lone sign or an open exponent, from texts that no further typing at the end can mend.
 * Finished numbers too large for a double count as invalid.
 */
#include "core/NumberEntry.h"

#include <gtest/gtest.h>

using namespace flowkit;

namespace {

TEST(ReadEntry, ClassifiesTypedTexts)
{
    const struct
    {
        const char* text;
        EntryKind kind;
        // Compared just for rows of kind number; the 0 in the other rows is a filler.
        double value;
    } cases[] = {
        {"20", EntryKind::number, 20.0},
        {"5E3", EntryKind::number, 5000.0}, // lowered before the test
        {"-0", EntryKind::number, -0.0},
        {"0.0000001", EntryKind::number, 1.0000000000000002e-7},
        {"1e308", EntryKind::number, 1e308},
        {"5 ", EntryKind::number, 5.0},
        {"-", EntryKind::unfinished, 0},
        {"+", EntryKind::unfinished, 0},
        {".", EntryKind::unfinished, 0},
        {"-.", EntryKind::unfinished, 0},
        {"5e", EntryKind::unfinished, 0},
        {"5E-", EntryKind::unfinished, 0},
        {"5e- ", EntryKind::unfinished, 0},
        {"", EntryKind::empty, 0},
        {"a", EntryKind::invalid, 0},
        {"1,5", EntryKind::invalid, 0},
        {" 5", EntryKind::invalid, 0},
        {"1.2.", EntryKind::invalid, 0},
        {"1e400", EntryKind::invalid, 0}, // overflows: not a number the box keeps
        {"-1e400", EntryKind::invalid, 0},
        {"1000000000000000000000000000000000000000000000000000000000000000000000000000000000"
         "0000000000000000000000000000000000000000000000000000000000000000000000000000000000"
         "0000000000000000000000000000000000000000000000000000000000000000000000000000000000"
         "0000000000000000000000000000000000000000000000000000000000000000000000000000000000",
         EntryKind::invalid, 0}, // 10^327 written out: beyond the range as well
        {"\xC0", EntryKind::invalid, 0},
    };
    for (const auto& c : cases) {
        const EntryReading r = readEntry(c.text);
        EXPECT_EQ(r.kind, c.kind) << '"' << c.text << '"';
        if (c.kind == EntryKind::number) {
            // Exact equality, not a tolerance: "0.0000001" must read as 1.0000000000000002e-7,
            // slightly above the literal 1e-7.
            EXPECT_EQ(r.value, c.value) << '"' << c.text << '"';
        }
    }
}

} // namespace
