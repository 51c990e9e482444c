// The levels' conversions as vibroconv-cli prints them, in one table taken from the x86-64
// build (where they agree with MPFR): options, an input line and the output line. Every
// build runs it, the i386 and the Windows ones included, so a build whose arithmetic came
// out different in any digit fails here.
#include "cli/CommandLine.h"
#include "cli/LevelLines.h"
#include "cli/LevelOptions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace vibroconv;

namespace {

// One command line and one input line, run by `outputLine` on its own. The options are kept as
// separate words because the test goes through the real option parsing and does not fill in a
// setup by hand.
struct Row
{
    // The words that follow the program name, one element for each argv entry, so an option and
    // its value are two elements. A value containing a space, such as "1 g", stays a single word,
    // as a quoted shell argument would.
    std::vector<std::string> options;
    const char* line;
    const char* output; // without "\n"; empty: no result
};

// The expected texts can be checked by hand. Level 100 with iso-v is 1e-9 m/s * 10^(100/20) =
// 1e-04. Level 140 at 100 Hz with iso-a is 1e-6 * 10^7 = 10 m/s2, and dividing by 2 * pi * 100
// gives 0.0159 m/s, or 15.9 mm/s. Level 6400 with iso-v would be about 1e311 m/s, beyond the range
// of a double, so its output is empty. Level 0 has a result with iso-v but none when no reference
// is given.
const Row rows[] = {
    {{"--ref", "iso-v", "--unit", "mm/s"}, "0", "0.000001"},
    {{"--ref", "iso-v", "--unit", "mm/s"}, "-20.5", "0.0000000944060876285923"},
    {{"--ref", "iso-v", "--unit", "mm/s"}, "93.7", "0.0484172367584099"},
    {{"--ref", "iso-v", "--unit", "mm/s"}, "187.123456", "2270.76818062775"},
    {{"--exact", "--ref", "iso-v", "--unit", "mm/s"}, "5987.3", "2.3173946499684787e+293"},
    {{"--exact", "--ref", "iso-v", "--unit", "mm/s"}, "-5900", "1e-301"},
    {{"--ref", "iso-v", "--unit", "mm/s"}, "6400", ""},
    {{"--ref", "iso-a", "--unit", "mm/s"}, "140 100", "15.9154943091895"},
    {{"--ref", "iso-a", "--unit", "mm/s"}, "97.3 31.5", "0.370262371009737"},
    {{"--ref", "iso-a", "--unit", "mm/s"}, "60, 0.8", "0.198943678864869"},
    {{"--ref", "iso-a", "--unit", "mm/s"}, "120;8000", "0.0198943678864869"},
    {{"--ref", "din-v", "--unit", "um", "--amplitude", "pp", "--freq", "63"},
     "110.4",
     "118.30267915007"},
    {{"--ref", "din-v", "--unit", "um", "--amplitude", "pp", "--freq", "63"},
     "-3",
     "0.000252926643109397"},
    {{"--to-db", "--ref", "iso-a", "--unit", "g", "--amplitude", "peak"},
     "0.0123",
     "98.6182157836935"},
    {{"--to-db", "--ref", "iso-a", "--unit", "g", "--amplitude", "peak"},
     "3.7e-5",
     "48.1841480362455"},
    {{"--to-db", "--ref", "iso-a", "--unit", "g", "--amplitude", "peak"},
     "1e300",
     "6136.82011355491"},
    {{"--to-db", "--ref", "iso-d", "--unit", "mm/s"}, "1.5 12.5", "145.62002755379"},
    {{"--to-db", "--ref", "iso-d", "--unit", "mm/s"}, "0.02 1000", "70.0570025461173"},
    {{"--ref", "iso-v", "--to-ref", "iso-a"}, "100 1000", "115.963597367162"},
    {{"--ref", "iso-v", "--to-ref", "iso-a"}, "87.65 2.5", "51.5723975406031"},
    {{"--ref", "ansi-v", "--to-ref", "din-v"}, "77.7", "63.7205999132796"},
    {{"--ref", "ansi-v", "--to-ref", "din-v"}, "-12.25", "-26.2294000867204"},
    {{"--ref", "2.54e-8", "--to-ref", "1um/s2", "--freq", "4"}, "71.5", "67.6014715261203"},
    {{"--unit", "mm/s"}, "100", "4.99999997514887"},
    {{"--unit", "mm/s"}, "20", "0.000499999999502977"},
    {{"--unit", "mm/s"}, "0", ""},
    {{"--unit", "m/s"}, "77.7", "0.000383680743199186"},
    {{"--csv"}, "20", "20,0.000000499999999502977"},
    {{"--to-ref", "din-v"}, "100", "99.9999999568292"},
    {{"--ref", "din-v", "--to-ref", "tool"}, "100", "100.000000043171"},
    {{"--to-db", "--unit", "mm/s"}, "5", "100.000000043171"},
    {{"--to-db", "--unit", "mm/s"}, "0.000499999999502977", "20"},
    {{"--to-db", "--unit", "in/s", "--amplitude", "pp"}, "0.4", "97.127574244249"},
    {{"--csv", "--decimal-comma", "--ref", "iso-v", "--unit", "mm/s"},
     "100,5",
     "100,5;0,105925372517729"},
    {{"--csv", "--decimal-comma", "--ref", "iso-v", "--unit", "mm/s"},
     "-7",
     "-7;0,000000446683592150963"},
    {{"--tsv", "--ref", "iso-a", "--unit", "m/s", "--exact"},
     "120,10",
     "120\t10\t0.015915494309189534"},
    {{"--exact", "--ref", "iso-v"}, "100", "1e-04"},
    {{"--exact", "--ref", "iso-v"}, "20.5", "1.059253725177289e-08"},
    {{"--ref", "1 g", "--unit", "g"}, "-120.25", "0.000000971627951577106"},
    {{"--ref", "iso-v", "--unit", "mil", "--amplitude", "peak"}, "130 2", "14.0110736893145"},
    // Values to values, frequencies with units, the new units.
    {{"--unit", "g", "--amplitude", "peak", "--to-unit", "mm/s", "--to-amplitude", "rms", "--freq",
      "80"},
     "0.5",
     "6.89772422018913"},
    {{"--unit", "mil", "--amplitude", "pp", "--to-unit", "in/s", "--to-amplitude", "peak", "--freq",
      "30Hz"},
     "2",
     "0.188495559215388"},
    {{"--unit", "Gal", "--to-unit", "ft/s2"}, "981", "32.1850393700787"},
    {{"--unit", "mm/s", "--to-unit", "uin", "--to-amplitude", "pp"},
     "1.5 4800rpm",
     "332.301789920192"},
    {{"--ref", "iso-a", "--unit", "cm/s"}, "120 1.2kHz", "0.0132629119243246"},
    // Weighted, per line: a value, a level.
    {{"--ref", "iso-a", "--weight", "Wk"}, "100 8", "0.103636621562649"},
    {{"--ref", "iso-a", "--to-ref", "iso-a", "--weight", "Wk"}, "100 4", "99.7101555748714"},
    {{"--values", "--unit", "m/s2", "--weight", "Wh", "--freq", "16"}, "3", "2.67590360661164"},
    // Columns by name, a zone after the velocity.
    {{"--columns", "-,freq,level", "--ref", "iso-a", "--unit", "mm/s"},
     "12:00:01;63;120",
     "2.52626893796659"},
    {{"--decimal-comma", "--columns", "freq,level", "--ref", "iso-a", "--to-ref", "din-v"},
     "31,5;92,4",
     "72,4907914703253"},
    {{"--values", "--unit", "mm/s", "--zone", "iso10816-1:II"}, "2.8", "2.8 B"},
    {{"--ref", "iso-a", "--unit", "in/s", "--freq", "100", "--zone", "iso20816-3:2-rigid"},
     "140",
     "0.62659426414132 D"},
    {{"--csv", "--to-db", "--ref", "iso-v", "--unit", "mm/s", "--zone", "iso10816-1:I"},
     "0.71",
     "0.71,117.025166974382,A"},
};

// Takes a row along the whole path: words to argv, argv to a CommandLine, that to LevelOptions,
// and those to a new LevelLines that runs the single line. Nothing is carried from one row to the
// next.
std::string outputLine(const Row& row)
{
    // Owns the text that argv points into, so it must outlive argv and must not grow once the
    // pointers are taken: a reallocation could move the strings and leave them dangling.
    std::vector<std::string> words{"vibroconv-cli"};
    words.insert(words.end(), row.options.begin(), row.options.end());
    std::vector<char*> argv;
    for (std::string& word : words)
        argv.push_back(word.data());
    // Ends the array with a null pointer, as main's argv ends. The count passed below is
    // words.size(), which leaves this entry out: for {"--csv"} the count is 2 and argv holds 3
    // pointers.
    argv.push_back(nullptr);
    const CommandLine line = readCommandLine(static_cast<int>(words.size()), argv.data());
    // EXPECT and not ASSERT, here and below, because gtest's ASSERT macros return without a value
    // and so can't be used in a function that returns a string.
    EXPECT_EQ(line.error, "");
    const LevelOptions options = readLevelOptions(line);
    EXPECT_EQ(options.error, "");
    LevelLines runner(options.setup, options.layout);
    std::string out, err;
    // The return value and the error text have to agree: success leaves err empty, and failure
    // puts a message there. This also holds for the rows whose expected output is empty.
    const bool ok = runner.run(row.line, LineFault::none, 1, out, err);
    EXPECT_EQ(ok, err.empty()) << err;
    // Drops the line's final newline. If out is empty, size() - 1 wraps round to the largest
    // size_t and substr returns an empty string.
    return out.substr(0, out.size() - 1);
}

TEST(LevelGolden, EveryDigitAsOnX86_64)
{
    for (const Row& row : rows) {
        std::string options;
        for (const std::string& option : row.options)
            options += option + " ";
        // Names the row in any failure, including one raised inside `outputLine`, for instance
        // --unit mm/s '100'.
        SCOPED_TRACE(options + "'" + row.line + "'");
        // Compared as text and not as numbers, so a changed last digit, exponent form or decimal
        // separator fails too.
        EXPECT_EQ(outputLine(row), row.output);
    }
}

// Totals of several lines: one runner each lane, the totals merged, the line at the end.
struct TotalRow
{
    std::vector<std::string> options;
    // Fed in this order and numbered from 1; the odd ones go to the first runner and the even ones
    // to the second.
    std::vector<const char*> lines;
    const char* output; // the output after the header, the per-line rows of a table included
};

// Levels are combined as energies: the mean of 80 and 90 is 10 * lg((1e8 + 1e9) / 2) = 87.40, and
// --leq weights each by its duration. Values combine as root sums of squares, so 3 and 4 give 5.
// With --a8 each value is first scaled by sqrt(hours / 8): 10 for 15min gives 1.77. --vdv takes
// the fourth root of the summed fourth powers: 4, 5 and 6 give 2177^(1/4) = 6.83.
const TotalRow totalRows[] = {
    {{"--sum"}, {"80", "80"}, "83.0102999566398\n"},
    {{"--ref", "iso-v", "--sum"},
     {"80", "80", "80", "80", "80", "80", "80", "80", "80", "80"},
     "90\n"},
    {{"--mean"}, {"80", "90"}, "87.4036268949424\n"},
    {{"--leq"}, {"80 1h", "90 2h"}, "88.4509804001426\n"},
    {{"--leq", "--columns", "duration,-,level"},
     {"30min x 94", "90min y 88"},
     "90.4186210752333\n"},
    {{"--values", "--unit", "mm/s", "--sum"}, {"3", "4"}, "5\n"},
    {{"--values", "--unit", "mm/s", "--mean", "--zone", "iso10816-1:I"}, {"1", "7"}, "5 D\n"},
    {{"--to-db", "--ref", "iso-v", "--unit", "mm/s", "--sum"}, {"3", "4"}, "133.97940008672\n"},
    {{"--ref", "iso-a", "--weight", "Wk", "--sum"},
     {"100 1", "100 2", "100 4", "100 8", "100 16", "100 31.5", "100 63"},
     "105.203551202948\n"},
    {{"--ref", "iso-a", "--unit", "m/s2", "--weight", "Wk", "--sum"},
     {"100 1", "100 2", "100 4", "100 8", "100 16", "100 31.5", "100 63"},
     "0.182044499058891\n"},
    {{"--ref", "iso-a", "--weight", "Wk", "--sum", "--csv"},
     {"100 1", "100 8"},
     "sum of acceleration level weighted Wk (dB re 1e-6 m/s2)\n101.162209137438\n"},
    {{"--a8"}, {"10 15min", "6 30min", "3.5 90min"}, "2.76981497577004\n"},
    {{"--a8", "--limits", "hand-arm"},
     {"10 15min", "6 30min", "3.5 90min"},
     "2.76981497577004 action\n"},
    {{"--a8", "--limits", "whole-body", "--unit", "g"}, {"0.1 8"}, "0.980665 action\n"},
    {{"--a8", "--limits", "hand-arm", "--csv"},
     {"10 15min", "6 30min", "3.5 90min"},
     "10,15min,1.76776695296637,50\n6,30min,1.5,36\n3.5,90min,1.51554445662277,36.75\n"
     "total,,2.76981497577004,122.75,action\n"},
    {{"--vdv", "--limits", "whole-body"}, {"4", "5", "6"}, "6.83069049138905 below-action\n"},
    {{"--vdv"}, {"17.1", "12"}, "18.0539242111905\n"},
};

// Checks that a total doesn't depend on how its lines were shared out. Both runners are built from
// the same options, but each has its own EnergyTotal, and the two are joined only after the last
// line.
TEST(LevelGolden, TotalsAsOnX86_64)
{
    for (const TotalRow& row : totalRows) {
        std::vector<std::string> words{"vibroconv-cli"};
        words.insert(words.end(), row.options.begin(), row.options.end());
        std::vector<char*> argv;
        for (std::string& word : words)
            argv.push_back(word.data());
        argv.push_back(nullptr);
        const CommandLine line = readCommandLine(static_cast<int>(words.size()), argv.data());
        // ASSERT can be used here, as a test body returns nothing. It ends the whole test at the
        // first row whose options are refused, so later rows are not run.
        ASSERT_EQ(line.error, "");
        const LevelOptions options = readLevelOptions(line);
        ASSERT_EQ(options.error, "") << words[1];
        // The lines split between two runners, as two lanes split them.
        levels::EnergyTotal first, second;
        // The runner is given the address of its total, so the totals are declared before the
        // runners and outlive them.
        LevelLines a(options.setup, options.layout, &first);
        LevelLines b(options.setup, options.layout, &second);
        std::string out = a.header(), err;
        unsigned long long number = 0;
        for (const char* text : row.lines) {
            ++number;
            // Both runners append to the same out, so the per-line rows of a table keep the input
            // order. With "80" and "90", 80 goes to a and 90 to b.
            EXPECT_TRUE((number % 2 ? a : b).run(text, LineFault::none, number, out, err)) << err;
        }
        // Must come before totalLine, which is handed only `first`. In a row with one input line,
        // `second` has received nothing, and merging it must leave the result unchanged.
        first.merge(second);
        EXPECT_TRUE(a.totalLine(first, out, err)) << err;
        // Cuts the header off by its length, so header() has to return the same text as it did at
        // the start. The title line expected in the --sum --csv row is therefore not part of
        // header().
        EXPECT_EQ(out.substr(a.header().size()), row.output) << words[1] << " " << words.back();
    }
}

} // namespace
