// vibroconv-cli: the tool's conversion, and its formula engine, on the command line.
#include "Cp1251.h"
#include "EntryConverter.h"
#include "ErrorCode.h"
#include "LineReader.h"
#include "NumberEntry.h"
#include "TKMathEval.h"
#include "TextNumbers.h"

#include <charconv>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr const char* usage =
    "Usage: vibroconv-cli [--exact] [ENTRY ...]\n"
    "       vibroconv-cli [--exact] --to-db [VALUE ...]\n"
    "       vibroconv-cli [--exact] --eval FORMULA [ARG ...]\n"
    "\n"
    "Converts vibration velocity levels in dB to velocities in m/s exactly as the\n"
    "vibroconv window does (5e-8 m/s * 10^(dB/20)), one output line per entry.\n"
    "With no ENTRY or VALUE, each line of standard input is one entry.\n"
    "\n"
    "  --to-db          convert velocities in m/s back to levels in dB\n"
    "  --eval FORMULA   evaluate a formula; ARG i is %i (read like an entry)\n"
    "  --exact          print the shortest text that reads back to the same 64-bit\n"
    "                   value, instead of 15 significant digits\n"
    "  --help           show this help\n"
    "  --version        show the version\n"
    "\n"
    "An entry without a result gives an empty output line, and a line on standard\n"
    "error saying why. Exit status: 0 when every entry gave a result, 1 when one did\n"
    "not, 2 for a usage error.\n";

enum class Mode
{
    toVelocity,
    toDecibels,
    evaluate,
};

struct Options
{
    Mode mode = Mode::toVelocity;
    bool exact = false;
    std::vector<std::string_view> operands; // entries, values, or the formula and its args
};

int usageError(const std::string& message)
{
    std::fprintf(stderr, "vibroconv-cli: %s\nTry 'vibroconv-cli --help'.\n", message.c_str());
    return 2;
}

// Writes `text` for a message line: control characters are shown as \xNN so that an
// entry cannot garble the terminal.
std::string printable(std::string_view text)
{
    std::string out;
    for (unsigned char c : text) {
        if (c < 0x20 || c == 0x7F) {
            char escaped[5];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", c);
            out += escaped;
        } else {
            out.push_back(static_cast<char>(c));
        }
    }
    return out;
}

std::string formatResult(double value, bool exact)
{
    if (!exact)
        return flowkit::realToText(value);
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    return std::string(text, end);
}

class EntryRunner
{
public:
    EntryRunner(vibroconv::Direction direction, bool exact)
        : converter_(direction), exact_(exact)
    {
    }

    // Converts one entry (UTF-8) and writes its output line; false when it gave no result.
    bool run(std::string_view entryUtf8, bool tooLong = false)
    {
        ++number_;
        vibroconv::Conversion conversion;
        if (tooLong)
            conversion.reason = "entry too long";
        else
            conversion = converter_.convert(flowkit::utf8ToCp1251(entryUtf8));
        if (conversion.ok) {
            const std::string text = formatResult(conversion.value, exact_);
            std::fwrite(text.data(), 1, text.size(), stdout);
        }
        std::fputc('\n', stdout);
        if (!conversion.ok) {
            std::fflush(stdout);
            std::fprintf(stderr, "vibroconv-cli: entry %llu '%s': %s\n",
                         static_cast<unsigned long long>(number_),
                         printable(entryUtf8).c_str(), conversion.reason.c_str());
        }
        return conversion.ok;
    }

private:
    vibroconv::EntryConverter converter_;
    bool exact_;
    unsigned long long number_ = 0;
};

int convertEntries(const Options& options)
{
    const auto direction = options.mode == Mode::toDecibels ? vibroconv::Direction::toDecibels
                                                            : vibroconv::Direction::toVelocity;
    EntryRunner runner(direction, options.exact);
    bool allOk = true;
    if (!options.operands.empty()) {
        for (std::string_view entry : options.operands)
            allOk = runner.run(entry) && allOk;
        return allOk ? 0 : 1;
    }
    // Standard input, streamed: output is flushed whenever the input read so far is used
    // up, so a person typing sees each result at once and a file goes in large blocks.
    static char outputBuffer[1 << 16];
    std::setvbuf(stdout, outputBuffer, _IOFBF, sizeof outputBuffer);
    vibroconv::LineReader reader(0);
    std::string_view line;
    bool tooLong = false;
    while (reader.next(line, tooLong)) {
        allOk = runner.run(line, tooLong) && allOk;
        if (reader.drained())
            std::fflush(stdout);
    }
    std::fflush(stdout);
    return allOk ? 0 : 1;
}

int evaluateFormula(const Options& options)
{
    const std::string formula = flowkit::utf8ToCp1251(options.operands.front());
    std::vector<double> arguments;
    for (std::size_t i = 1; i < options.operands.size(); ++i) {
        const std::string text = flowkit::utf8ToCp1251(options.operands[i]);
        const flowkit::EntryReading reading = flowkit::readEntry(text);
        if (reading.kind != flowkit::EntryKind::number) {
            std::fprintf(stderr, "vibroconv-cli: argument %zu '%s': %s\n", i,
                         printable(options.operands[i]).c_str(),
                         vibroconv::notANumberReason(text).c_str());
            return 1;
        }
        arguments.push_back(reading.value);
    }

    flowkit::TKMathEval eval;
    eval.setArgCount(static_cast<std::int32_t>(arguments.size()));
    eval.setFormula(formula);
    eval.realResult = true;
    eval.setInitialResult(0.0);
    eval.setUseDegrees(false);
    if (!eval.evaluate(arguments)) {
        // Both lines of the message, as the message box shows them.
        const std::string message =
            vibroconv::joinLines(flowkit::errorMessage(eval.errorCode, eval.pos), "\n");
        std::fprintf(stderr, "%s\n", flowkit::cp1251ToUtf8(message).c_str());
        return 1;
    }
    std::printf("%s\n", formatResult(eval.lastResult, options.exact).c_str());
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    Options options;
    bool evalGiven = false;
    bool toDbGiven = false;
    bool optionsEnded = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // After "--eval", everything else is the formula and its arguments, so that a
        // formula or argument such as "-1" is never taken for an option.
        if (optionsEnded || (evalGiven && !options.operands.empty())) {
            options.operands.push_back(arg);
            continue;
        }
        if (arg == "--help" || arg == "-h") {
            std::fputs(usage, stdout);
            return 0;
        }
        if (arg == "--version") {
            std::printf("vibroconv-cli %s\n", VIBROCONV_VERSION);
            return 0;
        }
        if (arg == "--exact") {
            options.exact = true;
        } else if (arg == "--to-db") {
            toDbGiven = true;
        } else if (arg == "--eval") {
            evalGiven = true;
        } else if (arg == "--") {
            optionsEnded = true;
        } else if (arg.size() > 2 && arg.substr(0, 2) == "--") {
            return usageError("unknown option '" + printable(arg) + "'");
        } else {
            options.operands.push_back(arg);
        }
    }
    if (evalGiven && toDbGiven)
        return usageError("--eval and --to-db cannot be used together");
    if (evalGiven) {
        if (options.operands.empty())
            return usageError("--eval needs a FORMULA");
        options.mode = Mode::evaluate;
        return evaluateFormula(options);
    }
    options.mode = toDbGiven ? Mode::toDecibels : Mode::toVelocity;
    return convertEntries(options);
}
