// The command line of vibroconv-cli, read with getopt_long: what to do, and with what.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vibroconv {

struct CommandLine
{
    enum class Action
    {
        help,
        version,
        toVelocity,    // dB to m/s, the tool's conversion
        toDecibels,    // m/s to dB
        evaluate,      // a formula once, with its arguments from the command line
        evaluateLines, // a formula for each line of standard input ("-" as the arguments)
    };

    Action action = Action::toVelocity;
    bool exact = false;
    // The entries, values or arguments are the lines of standard input: none was given, or
    // "-" alone (which is then not among the operands).
    bool fromStandardInput = false;
    std::string_view formula; // the argument of --eval
    // The levels' options: each empty when not given (a given one is never empty).
    std::string_view reference;   // --ref
    std::string_view toReference; // --to-ref
    std::string_view unit;        // --unit
    std::string_view frequency;   // --freq
    std::string_view amplitude;   // --amplitude
    std::string_view columns;     // --columns
    std::string_view toUnit;      // --to-unit
    std::string_view toAmplitude; // --to-amplitude
    std::string_view weighting;   // --weight
    std::string_view limits;      // --limits
    std::string_view zone;        // --zone
    bool header = false;          // --header
    bool values = false;          // --values
    // At most one of --sum, --mean, --leq, --a8 and --vdv: all lines into one.
    bool sum = false, mean = false, leq = false, a8 = false, vdv = false;
    bool csv = false;
    bool tsv = false;
    bool decimalComma = false;
    // True when any of the levels' options was given: the conversion is then the levels'
    // one (LevelLines.h), never the tool's alone.
    bool levels = false;
    std::vector<std::string_view> operands; // entries, values, or the formula's arguments
    std::string error;                      // a usage error; empty when the line is good
};

// Options are the long ones and -h; a long one may be shortened to a prefix that is no
// other's ("--ex" for --exact). Anything else that starts with a single "-" is an entry
// ("-5" is a level), never an option; "-" as the only operand stands for standard input. "--" ends
// the options. The argument after --eval is always the formula, even when it starts with "-", and
// everything after the formula is its arguments.
CommandLine readCommandLine(int argc, char** argv);

} // namespace vibroconv
