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

struct Row
{
    std::vector<std::string> options;
    const char* line;
    const char* output; // without "\n"; empty: no result
};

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
};

std::string outputLine(const Row& row)
{
    std::vector<std::string> words{"vibroconv-cli"};
    words.insert(words.end(), row.options.begin(), row.options.end());
    std::vector<char*> argv;
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    const CommandLine line = readCommandLine(static_cast<int>(words.size()), argv.data());
    EXPECT_EQ(line.error, "");
    const LevelOptions options = readLevelOptions(line);
    EXPECT_EQ(options.error, "");
    LevelLines runner(options.setup, options.layout);
    std::string out, err;
    const bool ok = runner.run(row.line, LineFault::none, 1, out, err);
    EXPECT_EQ(ok, err.empty()) << err;
    return out.substr(0, out.size() - 1);
}

TEST(LevelGolden, EveryDigitAsOnX86_64)
{
    for (const Row& row : rows) {
        std::string options;
        for (const std::string& option : row.options)
            options += option + " ";
        SCOPED_TRACE(options + "'" + row.line + "'");
        EXPECT_EQ(outputLine(row), row.output);
    }
}

} // namespace
