// vibroconv-cli: the tool's conversion, and its formula engine, on the command line.
#include "cli/CommandLine.h"
#include "cli/ConversionMessages.h"
#include "cli/EntryLines.h"
#include "cli/FormulaLines.h"
#include "cli/Host.h"
#include "cli/LevelLines.h"
#include "cli/LevelOptions.h"
#include "cli/MessageText.h"
#include "cli/Output.h"
#include "cli/ResultText.h"
#include "cli/StandardInput.h"
#include "core/Cp1251.h"
#include "core/ExactPrecision.h"
#include "core/NumberEntry.h"
#include "expr/EvaluateFormula.h"
#include "levels/Reference.h"
#include "levels/Zone.h"

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Runs the command-line tool from its arguments to its exit status. main reads the words into one
// CommandLine and switches on its action: print the help, print the version, convert, or evaluate
// a formula. Conversions hand runLines a factory of line runners, which it applies to the operands
// itself or passes on to the reader of standard input. A formula with operands is evaluated once,
// and one for standard input goes line by line through the same reader. The functions return the
// exit status, 0, 1 or 2, and main passes it on.
constexpr const char* usage =
    "Usage: vibroconv-cli [--exact] [--] [ENTRY ...]\n"
    "       vibroconv-cli [--exact] -\n"
    "       vibroconv-cli [--exact] --to-db [--] [VALUE ...]\n"
    "       vibroconv-cli [--exact] --eval FORMULA [--] [ARG ...]\n"
    "       vibroconv-cli [--exact] --eval FORMULA -\n"
    "\n"
    "Converts vibration velocity levels in dB to velocities in m/s exactly as the\n"
    "vibroconv window does (5e-8 m/s * 10^(dB/20)), one output line per entry.\n"
    "With no ENTRY or VALUE, or with '-' as the only one, each line of standard input\n"
    "is one entry.\n"
    "\n"
    "  --to-db          convert velocities in m/s back to levels in dB\n"
    "  --eval FORMULA   evaluate a formula once; ARG i is %i (read like an entry).\n"
    "                   The word after --eval is always the formula, even when it\n"
    "                   starts with '-' (--eval -2*3 prints -6).\n"
    "  --eval FORMULA - evaluate the formula for each line of standard input: the\n"
    "                   line's fields, separated by blanks, are %1, %2, ...\n"
    "  --exact          print the shortest text that reads back to the same 64-bit\n"
    "                   value, instead of 15 significant digits\n"
    "  -h, --help       show this help\n"
    "  --version        show the version\n"
    "  --               end of the options: every word after it is an ENTRY, VALUE\n"
    "                   or ARG. A word starting with a single '-', such as -5, is\n"
    "                   always an entry, never an option.\n"
    "A long option may be shortened to a prefix no other option shares (--ex).\n"
    "\n"
    "Standard input is read line by line, and results are written as lines come in:\n"
    "no result waits for a line that has yet to arrive. Large inputs are converted\n"
    "on two processors where the process may use two; memory stays flat however long\n"
    "the input. A line over 1 MiB is reported as too long; a UTF-8 byte-order mark\n"
    "at the start of the input is skipped, and one of UTF-16 (little or big endian)\n"
    "has the input read as UTF-16. An entry or line without a result gives\n"
    "an empty output line, so that output lines stay aligned with input lines, and a\n"
    "line on standard error saying why, with its number (quoting at most 60\n"
    "characters of it, control characters as \\xNN, invisible ones as \\u{XXXX}).\n"
    "'%0' reads 0. A formula holds at most 32765 characters, and brackets and calls\n"
    "at most 199 deep.\n"
    "\n"
    "Exit status: 0 when every entry gave a result, 1 when one did not, 2 for a usage\n"
    "error, or when standard input cannot be read or standard output cannot be\n"
    "written (\"vibroconv-cli: read error: ...\", \"vibroconv-cli: write error: ...\").\n"
    "When the reader of standard output goes away, the program ends at once and\n"
    "quietly, as by SIGPIPE.\n";

// The levels' options, after the tool's own usage.
constexpr const char* levelsUsage =
    "\n"
    "Levels against any reference, of any vibration quantity, in any unit:\n"
    "  --ref REF        the reference of every level read or written: a name below,\n"
    "                   or a number with an optional unit (1e-9, 1e-9m/s, 1um/s2,\n"
    "                   50nm/s; a bare number is in m/s)\n"
    "  --unit UNIT      the unit of the values written (levels in) or read (--to-db):\n"
    "                   velocity m/s mm/s um/s nm/s in/s uin/s cm/s ft/s;\n"
    "                   acceleration m/s2 mm/s2 um/s2 g (9.80665 m/s2) cm/s2 Gal ft/s2\n"
    "                   in/s2; displacement m mm um nm pm mil cm in uin (also with µ\n"
    "                   for u, and ² or ^2 for 2)\n"
    "  --freq HZ        the frequency of a conversion between quantities, a sinusoid's\n"
    "                   (a = 2 pi f v, d = v / 2 pi f); without it each line gives its\n"
    "                   own after the level or value: \"LEVEL FREQUENCY\". A frequency,\n"
    "                   here or in a column, may carry Hz, kHz, rpm or cpm (4800rpm)\n"
    "  --amplitude A    what the values are: rms (the default), peak (sqrt(2) RMS) or\n"
    "                   pp (peak-to-peak, twice the peak); levels are always of RMS\n"
    "  --to-ref REF     levels in, levels out against REF (--ref is the input's)\n"
    "  --csv, --tsv     a table: a header naming each column with its unit and\n"
    "                   reference, the inputs beside the results\n"
    "  --decimal-comma  numbers read and written with a decimal comma (0,016); the\n"
    "                   columns of --csv are then separated by ';'\n"
    "Input columns are separated by blanks, ',' or ';'. These conversions compute\n"
    "20 lg(x / x0), its inverse and 2 pi f exactly: the 15 digits are those of the\n"
    "exact result of the decimal inputs, correctly rounded nearly always.\n"
    "Without --ref, levels are the tool's own, by its formula\n"
    "5e-8 m/s * e^(L * 0.1151292546), whose digits differ from 20 lg(v / 5e-8 m/s)\n"
    "from about the 9th on: 100 dB gives 0.00499999997514887, not 0.005. For the\n"
    "definition, give --ref 50nm/s (or --ref din-v).\n"
    "A line without a result gives an empty line, and a message with its line and\n"
    "column.\n"
    "References (names in any case):\n";

// The engineers' computations, after the references.
constexpr const char* engineeringUsage =
    "\n"
    "Tables, values, sums, weightings, exposure and zones:\n"
    "  --columns LIST   the input columns in order: level (or value), freq, duration,\n"
    "                   - (read past: a timestamp); default level,freq as needed\n"
    "  --header         the first line names the columns (with --csv/--tsv its names\n"
    "                   head the echoed columns)\n"
    "  --to-unit UNIT   values in --unit in, values in UNIT out, between quantities at\n"
    "                   a frequency; --to-amplitude A (default: --amplitude) for them\n"
    "  --sum, --mean    all lines into one: levels energetically (10 lg sum 10^(L/10),\n"
    "                   the mean over n), values as RMS (sqrt(sum v^2), over n)\n"
    "  --leq            the mean weighted by each line's duration column\n"
    "  --values         read values in --unit, not levels (values out, in --unit)\n"
    "  --weight W       each result times |W(f)| at the line's frequency, W one of\n"
    "                   Wb Wc Wd We Wf Wh Wj Wk Wm (ISO 8041-1); with --sum the\n"
    "                   weighted overall value a_w = sqrt(sum (W a)^2)\n"
    "  --a8             \"VALUE DURATION\" lines (RMS m/s2 unless --unit; s, min, h;\n"
    "                   bare: hours) to A(8) = sqrt(sum a^2 T / 8 h) in m/s2; with\n"
    "                   --csv each line's partial A(8) and HSE points beside it\n"
    "  --vdv            VDV values (m/s^1.75) to their total (sum VDV^4)^(1/4)\n"
    "  --limits L       hand-arm or whole-body: after A(8) or VDV the verdict against\n"
    "                   the Directive 2002/44/EC values: below-action, action, limit\n"
    "                   (hand-arm 2.5 / 5 m/s2; whole body 0.5 / 1.15 m/s2, VDV 9.1 /\n"
    "                   21 m/s^1.75)\n"
    "  --zone SCHEME    the zone A-D after each velocity (RMS mm/s); a value on a\n"
    "                   boundary belongs to the lower zone:\n";

// The results in brackets are fixed text, so a change in the computing or in the digits printed
// has to be made here too. The A(8) example by hand: 10² × 0.25 h + 6² × 0.5 h + 3.5² × 1.5 h =
// 61.375, over 8 h gives 7.671875, whose root is 2.7698; that lies between 2.5 and 5 m/s², hence
// "action". "\\n" prints as \n, which the shell's printf then turns into a line end.
constexpr const char* levelsExamples =
    "Examples:\n"
    "  echo 100 | vibroconv-cli --ref 1e-9 --unit mm/s                 (0.1)\n"
    "  echo 140 | vibroconv-cli --ref 1um/s2 --unit mm/s --freq 100\n"
    "                                                     (15.9154943091895)\n"
    "  vibroconv-cli --ref iso-a --to-ref din-v --csv < bands.txt\n"
    "                                           (\"LEVEL FREQUENCY\" lines to CSV)\n"
    "  echo 0.5 | vibroconv-cli --unit g --amplitude peak --to-unit mm/s\n"
    "             --to-amplitude rms --freq 80               (6.89772422018913)\n"
    "  printf '80\\n80\\n' | vibroconv-cli --sum                 (83.0102999566398)\n"
    "  vibroconv-cli --ref iso-a --weight Wk --sum < bands.txt      (a_w, in dB)\n"
    "  printf '10 15min\\n6 30min\\n3.5 90min\\n' | vibroconv-cli --a8 --limits hand-arm\n"
    "                                              (2.76981497577004 action)\n";

// Hands back the status for a usage error, so that a caller can report and leave in one return
// statement. The text goes to standard error, which keeps standard output free for results.
int usageError(const std::string& message)
{
    vibroconv::writeErr("vibroconv-cli: " + message +
                        "\nvibroconv-cli: Try 'vibroconv-cli --help'.\n");
    return 2;
}

// Runs each operand, or each line of standard input, through a runner `makeRunner` makes.
int runLines(const vibroconv::CommandLine& line,
             const std::function<std::unique_ptr<vibroconv::LineRunner>()>& makeRunner)
{
    // The factory itself is passed on, not a runner made by it: the reader may need more than one
    // runner, and each must have its own state.
    if (line.fromStandardInput)
        return vibroconv::runStandardInput(makeRunner);
    // The operands share one runner, made only on this path, so a total over operands has a single
    // part.
    const std::unique_ptr<vibroconv::LineRunner> runner = makeRunner();
    bool allOk = true;
    std::string out, err;
    // Raised before each run, so the first operand is number 1.
    unsigned long long number = 0;
    // The run stands to the left of && so that it happens even after a failure; the other way
    // round, the first bad entry would stop the rest from being converted. With the second of
    // three entries failing, allOk goes true, false, false, and all three have been run.
    for (std::string_view entry : line.operands)
        allOk = runner->run(entry, vibroconv::LineFault::none, ++number, out, err) && allOk;
    // Both texts are collected over all operands and written once at the end, the results before
    // the messages.
    vibroconv::writeOut(out);
    vibroconv::writeErr(err);
    return allOk ? 0 : 1;
}

// Converts by the tool's own formula, for a command line without any of the levels' options. The
// factory holds direction and line by reference, which is enough because runLines returns before
// either goes away.
int convertEntries(vibroconv::Direction direction, const vibroconv::CommandLine& line)
{
    return runLines(line,
                    [&] { return std::make_unique<vibroconv::EntryLines>(direction, line.exact); });
}

// The levels' conversions: any reference, quantity, unit and amplitude, at a frequency.
int convertLevels(const vibroconv::CommandLine& line)
{
    const vibroconv::LevelOptions options = vibroconv::readLevelOptions(line);
    // Tested before the header is written, so that a wrong option leaves standard output empty.
    if (!options.error.empty())
        return usageError(options.error);
    // The header comes from a passing LevelLines and not from the runners: there can be several of
    // them, and it must appear once, ahead of the first result.
    vibroconv::writeOut(vibroconv::LevelLines(options.setup, options.layout).header());
    if (options.layout.total == vibroconv::LevelTotal::none)
        return runLines(line, [&] {
            return std::make_unique<vibroconv::LevelLines>(options.setup, options.layout);
        });
    // A total: each runner adds its lines to a total of its own, and the totals merge once
    // every line has run.
    std::deque<levels::EnergyTotal> totals;
    // Each runner keeps a pointer to its element of the deque. A deque leaves its elements in
    // place when one is added at the end; a vector could move them and leave the earlier runners
    // pointing at freed memory. The factory takes no lock, so it must not be called from two
    // threads at once.
    const int status = runLines(line, [&] {
        return std::make_unique<vibroconv::LevelLines>(options.setup, options.layout,
                                                       &totals.emplace_back());
    });
    // Status 1, for lines that gave no result, goes on: the total is still written, and the 1 is
    // returned with it.
    if (status == 2) // the input could not be read to its end: no total of a part
        return status;
    // Starts from an empty total, so with no parts at all it is the empty one that totalLine has
    // to judge.
    levels::EnergyTotal total;
    for (const levels::EnergyTotal& part : totals)
        total.merge(part);
    std::string out, err;
    // This LevelLines gets no total of its own to add to; it only words the merged one in the same
    // setup and layout as the lines.
    const bool ok = vibroconv::LevelLines(options.setup, options.layout).totalLine(total, out, err);
    vibroconv::writeOut(out);
    vibroconv::writeErr(err);
    // A total that fails gives 1 whatever the lines gave; one that succeeds keeps their status, so
    // a single failed line still shows as 1.
    return ok ? status : 1;
}

// The help's table of the severity zones: each scheme and its boundaries A/B, B/C, C/D.
std::string zoneTable()
{
    std::string table = "                   scheme";
    // resize pads with blanks up to column 42, where the boundaries start, but it also cuts: a
    // scheme's name must end before that column to stay whole and apart from the numbers.
    table.resize(42, ' ');
    // Each heading takes six columns, the same step as the boundaries below.
    table += "A/B   B/C   C/D (mm/s)\n";
    for (const levels::ZoneScheme& scheme : levels::zoneSchemes()) {
        std::string line = "                   " + std::string(scheme.name);
        line.resize(42, ' ');
        for (const char* boundary : scheme.boundaries) {
            line += boundary;
            // Fills the boundary just added to six columns. From column 42, "2.8" brings the size
            // to 45, and 45 + 6 - 3 = 48 is where the next one starts. A boundary needs to be five
            // characters or fewer to keep a blank after it.
            line.resize(line.size() + 6 - std::string_view(boundary).size(), ' ');
        }
        // Drops the padding after the last boundary. The loop has no test for an empty line; the
        // scheme's name is what stops it at the latest, so a name must not be blank.
        while (line.back() == ' ')
            line.pop_back();
        table += line + "\n";
    }
    return table;
}

// The help's list of the named references, with their sizes and standards, the standards
// wrapped to lines of at most 80 characters.
std::string referenceList()
{
    // Leaves 55 characters a line for the standards, after the name and the size.
    constexpr std::size_t indent = 25, width = 80;
    std::string list;
    for (const levels::NamedReference& reference : levels::namedReferences()) {
        std::string line = "  " + std::string(reference.name);
        // The name has columns 2 to 9 and the size columns 10 to 24; anything longer is cut by the
        // resize, not moved along.
        line.resize(10, ' ');
        line += reference.size;
        line.resize(indent, ' ');
        std::string_view words = reference.standards;
        // True while the line has no word of the standards yet. Such a line takes its word
        // whatever the length, so a word of more than 55 characters runs past the width instead of
        // leaving an empty line before it.
        bool first = true;
        while (!words.empty()) {
            const std::size_t end = words.find(' ');
            const std::string_view word = words.substr(0, end);
            // The 1 is the blank before the word: at 74 characters a word of 5 makes exactly 80
            // and stays, one of 6 makes 81 and starts a new line.
            if (!first && line.size() + 1 + word.size() > width) {
                list += line + "\n";
                line.assign(indent, ' ');
                first = true;
            }
            if (!first)
                line += ' ';
            line += word;
            first = false;
            // After the last word, end is npos, and npos + 1 wraps round to 0: without the test
            // the same word would come back for ever.
            words = end == std::string_view::npos ? std::string_view{} : words.substr(end + 1);
        }
        // Writes the line still being filled, which is also the only one when a reference has no
        // standards.
        list += line + "\n";
    }
    return list;
}

// Evaluates the formula with the operands as its arguments. A bad argument, a passed limit and a
// failed evaluation each give a message and status 1, with nothing on standard output.
int evaluateOnce(const vibroconv::CommandLine& line)
{
    std::vector<double> arguments;
    for (std::size_t i = 0; i < line.operands.size(); ++i) {
        // The engine works on Windows-1251 text, so the operand is converted before it is read,
        // while the message below quotes it as it was typed.
        const std::string text = flowkit::utf8ToCp1251(line.operands[i]);
        const flowkit::EntryReading reading = flowkit::readEntry(text);
        // The first operand that is not a number ends the run before the formula is looked at. Its
        // number in the message is the one the formula uses: the operand at index 0 is argument 1,
        // or %1.
        if (reading.kind != flowkit::EntryKind::number) {
            vibroconv::writeErr("vibroconv-cli: argument " + std::to_string(i + 1) + " " +
                                vibroconv::quote(line.operands[i]) + ": " +
                                vibroconv::notANumberReason(text) + "\n");
            return 1;
        }
        arguments.push_back(reading.value);
    }
    const std::string formula = flowkit::utf8ToCp1251(line.formula);
    const flowkit::FormulaOutcome outcome = flowkit::evaluateFormula(formula, arguments);
    // Limits are told apart first because their message is made here, from the formula's length
    // and the position. The length is that of the converted text, one byte a character, so a
    // Cyrillic letter counts once and not as its two UTF-8 bytes.
    if (outcome.limit != flowkit::FormulaLimit::none) {
        vibroconv::writeErr(
            "vibroconv-cli: " +
            vibroconv::limitMessage(outcome.limit, formula.size(), outcome.position) + "\n");
        return 1;
    }
    // The engine's message is in Windows-1251 and is turned into UTF-8 on its way out; joining its
    // lines with the prefix makes each one start with the program's name.
    if (!outcome.ok()) {
        // Both lines of the message, as the message box shows them.
        vibroconv::writeErr(
            "vibroconv-cli: " +
            flowkit::cp1251ToUtf8(vibroconv::joinLines(outcome.message, "\nvibroconv-cli: ")) +
            "\n");
        return 1;
    }
    std::string out;
    vibroconv::appendResultLine(out, outcome.value, line.exact);
    vibroconv::writeOut(out);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    // Every thread of the program computes with the control word its digits are defined
    // with, whatever the system or a library left it at.
    const flowkit::ExactPrecision pinned;
    using Action = vibroconv::CommandLine::Action;
    // Must come before the first read or write: on Windows it puts the three standard streams in
    // binary mode. On POSIX systems it does nothing.
    vibroconv::prepareStandardStreams();
    // The arguments as UTF-8 (on Windows read from the system as UTF-16); they outlive
    // the command line, which refers to them.
    std::vector<std::string> arguments = vibroconv::commandLineArguments(argc, argv);
    // These pointers lead into the strings of arguments, so that vector must not grow or change
    // from here on; a short string may keep its characters inside itself and would take them along
    // when moved.
    std::vector<char*> words;
    for (std::string& argument : arguments)
        words.push_back(argument.data());
    // Ends the list with a null as argv does; the count passed below leaves it out.
    words.push_back(nullptr);
    const vibroconv::CommandLine line =
        vibroconv::readCommandLine(static_cast<int>(arguments.size()), words.data());
    // Looked at before the action, so a command line with an error does nothing but report it.
    if (!line.error.empty())
        return usageError(line.error);
    switch (line.action) {
    case Action::help:
        // The order matters: levelsUsage ends by announcing the references and engineeringUsage by
        // announcing the zones, and each list follows its announcement. The first piece is made a
        // std::string because two plain character pointers cannot be added.
        vibroconv::writeOut(std::string(usage) + levelsUsage + referenceList() + engineeringUsage +
                            zoneTable() + levelsExamples + vibroconv::hostHelp);
        return 0;
    case Action::version:
        // VIBROCONV_VERSION has to be a quoted string literal, since it is joined to its
        // neighbours at compile time.
        vibroconv::writeOut("vibroconv-cli " VIBROCONV_VERSION "\n");
        return 0;
    case Action::toVelocity:
        if (line.levels)
            return convertLevels(line);
        return convertEntries(vibroconv::Direction::toVelocity, line);
    case Action::toDecibels:
        // convertLevels is given no direction, unlike convertEntries: it takes everything it needs
        // from the command line.
        if (line.levels)
            return convertLevels(line);
        return convertEntries(vibroconv::Direction::toDecibels, line);
    case Action::evaluate:
        return evaluateOnce(line);
    case Action::evaluateLines: {
        // Converted once for all runners, and alive until the reader has returned, as the factory
        // refers to it.
        const std::string formula = flowkit::utf8ToCp1251(line.formula);
        return vibroconv::runStandardInput(
            [&] { return std::make_unique<vibroconv::FormulaLines>(formula, line.exact); });
    }
    }
    // Reached only with an action that has no case above, since every case returns.
    return 2;
}
