/*
 * Turns the program's arguments into a CommandLine that names one action and carries the entries,
 * options or error message that go with it. One loop walks argv through getopt's global optind:
 * plain entries are taken by hand, and getopt_long is called only for an element that isOption
 * accepts. The loop ends at "--", at --eval or at the end of argv, and what is left becomes
 * operands. Conflicts with --eval are checked next, and the action is settled last, once it is
 * known whether the operands are empty or a lone "-". A usage error is returned as text in the
 * result, not printed here.
 */
#include "cli/CommandLine.h"

#include "cli/Host.h"
#include "cli/MessageText.h"

#include <getopt.h>

namespace vibroconv {

namespace {

// The long-only codes start at 256, so none can equal a character that getopt_long returns, such
// as 'h' or '?'. The order matters: the error branch of readCommandLine treats optRef to
// optAmplitude and optColumns to optZone as the options that need a value. An option without a
// value must stay outside those two ranges.
enum OptionCode : int
{
    optHelp = 'h',
    optEval = 256,
    optToDb,
    optExact,
    optVersion,
    optRef,
    optToRef,
    optUnit,
    optFreq,
    optAmplitude,
    optCsv,
    optTsv,
    optDecimalComma,
    optColumns,
    optToUnit,
    optToAmplitude,
    optWeight,
    optLimits,
    optZone,
    optHeader,
    optValues,
    optSum,
    optMean,
    optLeq,
    optA8,
    optVdv,
};

// The null third field makes getopt_long return the code in the fourth. The all-zero last row ends
// the table both for getopt_long and for the loops below that stop at a null name.
const option longOptions[] = {
    {"eval", required_argument, nullptr, optEval},
    {"to-db", no_argument, nullptr, optToDb},
    {"exact", no_argument, nullptr, optExact},
    {"help", no_argument, nullptr, optHelp},
    {"version", no_argument, nullptr, optVersion},
    {"ref", required_argument, nullptr, optRef},
    {"to-ref", required_argument, nullptr, optToRef},
    {"unit", required_argument, nullptr, optUnit},
    {"freq", required_argument, nullptr, optFreq},
    {"amplitude", required_argument, nullptr, optAmplitude},
    {"csv", no_argument, nullptr, optCsv},
    {"tsv", no_argument, nullptr, optTsv},
    {"decimal-comma", no_argument, nullptr, optDecimalComma},
    {"columns", required_argument, nullptr, optColumns},
    {"to-unit", required_argument, nullptr, optToUnit},
    {"to-amplitude", required_argument, nullptr, optToAmplitude},
    {"weight", required_argument, nullptr, optWeight},
    {"limits", required_argument, nullptr, optLimits},
    {"zone", required_argument, nullptr, optZone},
    {"header", no_argument, nullptr, optHeader},
    {"values", no_argument, nullptr, optValues},
    {"sum", no_argument, nullptr, optSum},
    {"mean", no_argument, nullptr, optMean},
    {"leq", no_argument, nullptr, optLeq},
    {"a8", no_argument, nullptr, optA8},
    {"vdv", no_argument, nullptr, optVdv},
    {nullptr, 0, nullptr, 0},
};

// The name of the option with `code`, "--" before it.
std::string optionName(int code)
{
    for (const option* o = longOptions; o->name != nullptr; ++o)
        if (o->val == code)
            return std::string("--") + o->name;
    return {};
}

// Keeps the value of a levels' option; an empty one is a usage error.
bool keepValue(std::string_view& kept, int code, CommandLine& line)
{
    // The view points into argv, so the argument strings must outlive the CommandLine.
    kept = optarg;
    line.levels = true;
    if (kept.empty())
        line.error = optionName(code) + " needs a value";
    // True tells the caller to stop, with the error already set.
    return kept.empty();
}

// An element getopt_long is to read: a long option, "--", or -h. Everything else that
// starts with "-" is a negative level or an unfinished entry, read as an entry.
bool isOption(std::string_view arg)
{
    // Only the exact "-h" counts as a short option, so "-5" and a lone "-" stay entries.
    return arg.starts_with("--") || arg == "-h";
}

// The message for an option getopt_long did not take: a prefix of more than one long
// option ("--e") names them all; anything else is unknown.
std::string unknownOption(std::string_view arg)
{
    // Cuts off the dashes and any "=value": for "--e=3", '=' is at 3, the length is 1 and the name
    // is "e". Without '=' the count is huge and substr stops at the end of the text.
    const std::string_view name = arg.substr(2, arg.find('=') - 2);
    std::string candidates;
    int count = 0;
    for (const option* o = longOptions; o->name != nullptr; ++o) {
        // An empty name, as in "--=3", would be a prefix of every option, so it is left to count
        // as unknown.
        if (!name.empty() && std::string_view(o->name).starts_with(name)) {
            candidates += candidates.empty() ? "'--" : " '--";
            candidates += o->name;
            candidates += '\'';
            ++count;
        }
    }
    if (count > 1)
        return "option " + quote(arg) + " is ambiguous; possibilities: " + candidates;
    return "unknown option " + quote(arg);
}

} // namespace

// Parsing uses getopt's process-wide variables, so two calls must not overlap. An early return for
// help or version leaves later arguments unchecked: "--help --bogus" gives help, while "--bogus
// --help" gives an error.
CommandLine readCommandLine(int argc, char** argv)
{
    CommandLine line;
    bool toDb = false;
    bool eval = false;
    opterr = 0; // the messages are ours
    optind = 1;
    // Options may stand between the entries; getopt_long reads one option element at a
    // time ("+": it never reorders), the entries are taken here.
    while (optind < argc && !eval) {
        const std::string_view arg = argv[optind];
        // Tested before isOption, which would also accept "--". What follows is taken as operands,
        // so "-- -h" gives the entry "-h".
        if (arg == "--") {
            ++optind;
            break;
        }
        if (arg == "/?" && slashQuestionIsHelp) {
            line.action = CommandLine::Action::help;
            return line;
        }
        if (!isOption(arg)) {
            line.operands.push_back(arg);
            ++optind;
            continue;
        }
        // Moves optind past the element and past a separate value: two places for "--ref 5", one
        // for "--ref=5". A value may begin with "-", as in "--ref -5". The element itself stays in
        // arg for the error messages.
        const int getoptCode = getopt_long(argc, argv, "+h", longOptions, nullptr);
        switch (getoptCode) {
        case optHelp:
            line.action = CommandLine::Action::help;
            return line;
        case optVersion:
            line.action = CommandLine::Action::version;
            return line;
        case optExact:
            line.exact = true;
            break;
        case optToDb:
            toDb = true;
            break;
        case optEval:
            // Ends the loop, so everything after the formula is an argument, even one that looks
            // like an option.
            eval = true;
            line.formula = optarg;
            break;
        case optRef:
        case optToRef:
        case optUnit:
        case optFreq:
        case optAmplitude: {
            const int code = getoptCode;
            // Picks the field to fill; if an option is repeated, the last value wins.
            std::string_view& kept = code == optRef     ? line.reference
                                     : code == optToRef ? line.toReference
                                     : code == optUnit  ? line.unit
                                     : code == optFreq  ? line.frequency
                                                        : line.amplitude;
            if (keepValue(kept, code, line))
                return line;
            break;
        }
        case optColumns:
        case optToUnit:
        case optToAmplitude:
        case optWeight:
        case optLimits:
        case optZone: {
            const int code = getoptCode;
            std::string_view& kept = code == optColumns       ? line.columns
                                     : code == optToUnit      ? line.toUnit
                                     : code == optToAmplitude ? line.toAmplitude
                                     : code == optWeight      ? line.weighting
                                     : code == optLimits      ? line.limits
                                                              : line.zone;
            if (keepValue(kept, code, line))
                return line;
            break;
        }
        case optHeader:
        case optValues:
        case optSum:
        case optMean:
        case optLeq:
        case optA8:
        case optVdv: {
            bool& flag = getoptCode == optHeader   ? line.header
                         : getoptCode == optValues ? line.values
                         : getoptCode == optSum    ? line.sum
                         : getoptCode == optMean   ? line.mean
                         : getoptCode == optLeq    ? line.leq
                         : getoptCode == optA8     ? line.a8
                                                   : line.vdv;
            flag = line.levels = true;
            break;
        }
        case optCsv:
            line.csv = line.levels = true;
            break;
        case optTsv:
            line.tsv = line.levels = true;
            break;
        case optDecimalComma:
            line.decimalComma = line.levels = true;
            break;
        // optopt holds the option's code when a value is missing ("--ref" at the end) or not
        // allowed ("--csv=1"), and 0 when the name was unknown or ambiguous. The value-taking
        // codes are therefore tested first, and any other nonzero code means an unwanted value.
        default: // '?'
            if (optopt == optEval)
                line.error = "--eval needs a FORMULA";
            else if ((optopt >= optRef && optopt <= optAmplitude) ||
                     (optopt >= optColumns && optopt <= optZone))
                line.error = optionName(optopt) + " needs a value";
            else if (optopt != 0)
                line.error = "option " + quote(arg) + " takes no value";
            else
                line.error = unknownOption(arg);
            return line;
        }
    }
    // Only options before --eval can conflict with it. --exact sets neither toDb nor levels, so it
    // may be combined with a formula.
    if (eval) {
        if (toDb) {
            line.error = "--eval and --to-db cannot be used together";
            return line;
        }
        if (line.levels) {
            line.error = "--eval cannot be used with the levels' options (--ref, --unit, ...)";
            return line;
        }
        if (!line.operands.empty()) {
            line.error = "the formula's arguments come after --eval FORMULA";
            return line;
        }
        // "--eval FORMULA -- ARG ...": the marker is still the end of the options.
        if (optind < argc && std::string_view(argv[optind]) == "--")
            ++optind;
    }
    // Takes what follows "--" or the formula; otherwise the loop has already reached argc and
    // nothing is left.
    for (; optind < argc; ++optind)
        line.operands.push_back(argv[optind]);

    // "-" alone stands for standard input. Among other entries it is an entry (an
    // unfinished one), among a formula's arguments an error.
    const bool lone = line.operands.size() == 1 && line.operands.front() == "-";
    // Clearing the list makes a lone "-" look the same as no entries at all, which the test below
    // relies on.
    if (lone)
        line.operands.clear();
    if (!eval) {
        line.action = toDb ? CommandLine::Action::toDecibels : CommandLine::Action::toVelocity;
        line.fromStandardInput = line.operands.empty();
    } else if (lone) {
        line.action = CommandLine::Action::evaluateLines;
        line.fromStandardInput = true;
    } else {
        // A formula without arguments also comes here and does not read standard input; that takes
        // an explicit "-".
        line.action = CommandLine::Action::evaluate;
        for (std::string_view operand : line.operands)
            if (operand == "-")
                line.error = "'-' (arguments from standard input) must be the only ARG";
    }
    return line;
}

} // namespace vibroconv
