// The digits the programs print, in one table taken from the x86-64 build: a level, a
// velocity or a formula's arguments, with the 15-digit text and the --exact text of its
// result (empty: no result). Every build runs it, on every processor the programs build
// for, so that a build whose x87 arithmetic came out different in any digit fails here.
// The texts are made as vibroconv-cli makes its output lines, without starting a process.
#include "cli/EntryLines.h"
#include "cli/FormulaLines.h"
#include "tests/support/Emulation.h"

#include <gtest/gtest.h>

#include <iterator>
#include <memory>
#include <string>

using namespace vibroconv;

namespace {

enum class Mode
{
    entry,   // a level in dB, converted to m/s (vibroconv-cli ENTRY)
    toDb,    // a velocity in m/s, converted to dB (--to-db)
    formula, // the fields of a line as the formula's arguments (--eval FORMULA -)
};

struct Row
{
    Mode mode;
    const char* formula; // for Mode::formula
    const char* line;
    const char* digits; // the 15-digit text, or its 15 digits when `zeros` follow them
    int zeros;          // the zeros the 15-digit text ends in, where they are many
    const char* exact;  // the --exact text
};

const Row rows[] = {
    {Mode::entry, nullptr, "20", "0.000000499999999502977", 0, "4.999999995029773e-07"},
    {Mode::entry, nullptr, "77.7", "0.000383680743199186", 0, "0.00038368074319918553"},
    {Mode::entry, nullptr, "92.94", "0.0022180432094113", 0, "0.002218043209411295"},
    {Mode::entry, nullptr, "100", "0.00499999997514887", 0, "0.004999999975148868"},
    {Mode::entry, nullptr, "0.5", "0.0000000529626862575483", 0, "5.296268625754828e-08"},
    {Mode::entry, nullptr, "120.5", "0.0529626859416643", 0, "0.052962685941664325"},
    {Mode::entry, nullptr, "0.0000001", "0.0000000500000005756463", 0, "5.000000057564629e-08"},
    {Mode::entry, nullptr, "160.1", "5.05789723105211", 0, "5.057897231052114"},
    {Mode::entry, nullptr, "59.9", "0.0000494276545856926", 0, "4.942765458569261e-05"},
    {Mode::entry, nullptr, "33.333333333333333333", "0.00000232079441296143", 0,
     "2.3207944129614293e-06"},
    {Mode::entry, nullptr, "4500.499799", "529614488178852", 203, "5.296144881788516e+217"},
    {Mode::entry, nullptr, "4500.4997990000001", "529614488178852", 203, "5.296144881788516e+217"},
    {Mode::entry, nullptr, "1234.56789012345678901234567890", "267525068456066", 40,
     "2.675250684560657e+54"},
    {Mode::entry, nullptr, "0.00000010000000000000001", "0.0000000500000005756463", 0,
     "5.000000057564629e-08"},
    {Mode::entry, nullptr, "3999.9999", "499994144167030", 178, "4.999941441670302e+192"},
    {Mode::entry, nullptr, "4000.5", "529626757280853", 178, "5.296267572808532e+192"},
    {Mode::entry, nullptr, "5000", "499999875744337", 228, "4.999998757443374e+242"},
    {Mode::entry, nullptr, "6165", "889139432574134", 286, "8.891394325741338e+300"},
    {Mode::entry, nullptr, "6165.5", "", 0, ""},
    {Mode::entry, nullptr, "-0", "", 0, ""},
    {Mode::toDb, nullptr, "0.000000499999999502977", "20", 0, "19.999999999999996"},
    {Mode::toDb, nullptr, "0.0529626859416643", "120.5", 0, "120.5"},
    {Mode::toDb, nullptr, "1", "146.020599976318", 0, "146.02059997631798"},
    {Mode::toDb, nullptr, "0.00000005", "0", 0, "0"},
    {Mode::toDb, nullptr, "123456.789", "247.850899563664", 0, "247.8508995636644"},
    {Mode::formula, "sin(%1) + cos(%1) * tg(%1 / 3) - ctg(%1 + 1)", "1.234567", "1.87016537531156",
     0, "1.870165375311555"},
    {Mode::formula, "atan(%1, %2) + arctg(%1) + arcctg(%2) + arcsin(%1 / 10) + arccos(%2 / 10)",
     "0.3 -2.7", "7.98347308855846", 0, "7.983473088558465"},
    {Mode::formula, "ln(%1) + lg(%2) + log(3, %1 * %2)", "12.5 0.07", "1.24928117276956", 0,
     "1.2492811727695625"},
    {Mode::formula, "exp(%1) - exp(-%2)", "3.3 7.7", "27.112186093475", 0, "27.112186093474996"},
    {Mode::formula,
     "ch(%1) - sh(%2) + th(%1 / 7) + cth(%2) + arcsh(%1) + arcch(%2) + arcth(0.3) + arccth(2.5)",
     "1.1 2.2", "1.50106770212219", 0, "1.501067702122187"},
    {Mode::formula, "%1 ^ %2 + 2 ^ 0.3 + %1 ^ 3 + (%1 + 1) ^ (%2 / 7)", "1.7 2.9",
     "12.312307344772", 0, "12.312307344772002"},
    {Mode::formula, "(%1 div 3) + (%2 mod 4) + %1 / %2 - %1 * %2", "123.456 7.89",
     "-917.420691711027", 0, "-917.4206917110265"},
    {Mode::formula, "(-%1 div 2) * 1000 + (-%2 mod 3)", "7.5 7.25", "-4001", 0, "-4001"},
    {Mode::formula, "sqrt(%1) + frac(%2, 0.3) + round(%1 / 7, 0.01) + trunc(%2, 0.7)", "2 10.1",
     "11.7042135623731", 0, "11.704213562373095"},
    {Mode::formula, "max(%1, %2, 3) - min(%1, -%2) + abs(-%1) * sign(%2) + sqr(%1)", "2.5 -4.75",
     "4.25", 0, "4.25"},
    {Mode::formula, "(%1 < %2) + (%1 >= 2) + (%1 and 0) + (3 xor %2) + $FF * %1 + 0x1f + pi + e",
     "1.5 2.5", "420.359874482049", 0, "420.35987448204884"},
    {Mode::formula, "0.00000005* exp( %1 * 0.1151292546 )", "4500.499799", "529614488178852", 203,
     "5.296144881788516e+217"},
    {Mode::formula, "%1 * 0", "-1", "0", 0, "-0"},
    {Mode::formula, "%0 + %1", "-0", "0", 0, "0"},
    {Mode::formula, "1 / (%1 - %1)", "2", "", 0, ""},
    {Mode::formula, "exp(%1)", "709.78", "179282279439472", 294, "1.7928227943947195e+308"},
};

// Rows whose digits are those of the processor's own sine and cosine of a large argument,
// which an emulator of the processor reduces another way.
const Row processorRows[] = {
    {Mode::formula, "sin(%1) - cos(%2)", "1e6 -7.654321", "-0.54833022023317", 0,
     "-0.5483302202331701"},
};

std::unique_ptr<LineRunner> runner(const Row& row, bool exact)
{
    switch (row.mode) {
    case Mode::entry:
        return std::make_unique<EntryLines>(Direction::toVelocity, exact);
    case Mode::toDb:
        return std::make_unique<EntryLines>(Direction::toDecibels, exact);
    case Mode::formula:
        break;
    }
    return std::make_unique<FormulaLines>(row.formula, exact);
}

// The output line of `row` without its "\n".
std::string outputLine(const Row& row, bool exact)
{
    std::string out, err;
    const bool ok = runner(row, exact)->run(row.line, LineFault::none, 1, out, err);
    EXPECT_EQ(ok, err.empty());
    EXPECT_TRUE(!out.empty() && out.back() == '\n');
    return out.substr(0, out.size() - 1);
}

void expectRows(const Row* begin, const Row* end)
{
    for (const Row* row = begin; row != end; ++row) {
        SCOPED_TRACE(std::string(row->formula ? row->formula : "") + " '" + row->line + "'");
        EXPECT_EQ(outputLine(*row, false), row->digits + std::string(row->zeros, '0'));
        EXPECT_EQ(outputLine(*row, true), row->exact);
    }
}

TEST(Golden, EveryDigitAsOnX86_64)
{
    expectRows(std::begin(rows), std::end(rows));
}

TEST(Golden, LargeAnglesAsTheProcessorReducesThem)
{
    VIBROCONV_NEEDS_PROCESSOR_X87();
    expectRows(std::begin(processorRows), std::end(processorRows));
}

} // namespace
