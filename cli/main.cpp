// vibroconv-cli: the tool's conversion, and its formula engine, on the command line.
#include "Cp1251.h"
#include "EntryConverter.h"
#include "ErrorCode.h"
#include "EvaluateFormula.h"
#include "LineReader.h"
#include "NumberEntry.h"
#include "TextNumbers.h"

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include <unistd.h>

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

// Converts entries and writes their output lines and messages into buffers, so that two
// runners can work on two halves of a batch at once.
class EntryRunner
{
public:
    EntryRunner(vibroconv::Direction direction, bool exact) : converter_(direction), exact_(exact)
    {
    }

    // Converts entry `number` (UTF-8); appends its output line to `out` and, when it gave
    // no result, the reason to `err`. False when it gave no result.
    bool run(std::string_view entryUtf8, bool tooLong, unsigned long long number, std::string& out,
             std::string& err)
    {
        vibroconv::Conversion conversion;
        if (tooLong)
            conversion.reason = "entry too long";
        else
            conversion = converter_.convert(flowkit::utf8ToCp1251(entryUtf8));
        if (conversion.ok)
            out += formatResult(conversion.value, exact_);
        out.push_back('\n');
        if (!conversion.ok) {
            err += "vibroconv-cli: entry " + std::to_string(number) + " '" + printable(entryUtf8) +
                   "': " + conversion.reason + "\n";
        }
        return conversion.ok;
    }

private:
    vibroconv::EntryConverter converter_;
    bool exact_;
};

void writeAll(int fd, const std::string& text)
{
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return; // the reader has gone; nothing more can be written
        done += static_cast<std::size_t>(n);
    }
}

// A batch of lines read from standard input, kept in one buffer.
struct Batch
{
    std::string text;
    std::vector<std::size_t> ends; // end of each line in `text`
    std::vector<bool> tooLong;

    void clear()
    {
        text.clear();
        ends.clear();
        tooLong.clear();
    }
    std::string_view line(std::size_t i) const
    {
        const std::size_t begin = i == 0 ? 0 : ends[i - 1];
        return std::string_view(text).substr(begin, ends[i] - begin);
    }
};

// Converts lines [from, to) of the batch; true when each gave a result.
bool runLines(EntryRunner& runner, const Batch& batch, std::size_t from, std::size_t to,
              unsigned long long firstNumber, std::string& out, std::string& err)
{
    bool allOk = true;
    for (std::size_t i = from; i < to; ++i)
        allOk = runner.run(batch.line(i), batch.tooLong[i], firstNumber + i, out, err) && allOk;
    return allOk;
}

int convertEntries(const Options& options)
{
    const auto direction = options.mode == Mode::toDecibels ? vibroconv::Direction::toDecibels
                                                            : vibroconv::Direction::toVelocity;
    EntryRunner runner(direction, options.exact);
    bool allOk = true;
    std::string out, err;
    if (!options.operands.empty()) {
        unsigned long long number = 0;
        for (std::string_view entry : options.operands)
            allOk = runner.run(entry, false, ++number, out, err) && allOk;
        writeAll(1, out);
        writeAll(2, err);
        return allOk ? 0 : 1;
    }

    // Standard input, streamed in batches: a batch ends when the next line would have to be
    // waited for (so a person typing sees each result at once) or when it is large. A large
    // batch is split in two halves converted at the same time, each in its own lane with its
    // own formula component; the outputs are written in the order of the entries.
    constexpr std::size_t batchLines = 1 << 16;
    constexpr std::size_t batchBytes = 4 << 20;
    constexpr std::size_t splitFrom = 512;
    // Each lane on cache lines of its own: the two threads write their lane on every entry.
    struct alignas(64) Lane
    {
        Lane(vibroconv::Direction direction, bool exact) : runner(direction, exact) {}
        EntryRunner runner;
        std::string out, err;
        bool ok = true;
    };
    const auto first = std::make_unique<Lane>(direction, options.exact);
    const auto second = std::make_unique<Lane>(direction, options.exact);
    vibroconv::LineReader reader(0);
    Batch batch;
    unsigned long long converted = 0;
    std::string_view line;
    bool tooLong = false;
    bool more = true;
    while (more) {
        batch.clear();
        while (batch.ends.size() < batchLines && batch.text.size() < batchBytes) {
            more = reader.next(line, tooLong);
            if (!more)
                break;
            batch.text += line;
            batch.ends.push_back(batch.text.size());
            batch.tooLong.push_back(tooLong);
            if (!reader.ready())
                break;
        }
        const std::size_t n = batch.ends.size();
        const std::size_t half = n < splitFrom ? n : n / 2;
        for (Lane* lane : {first.get(), second.get()})
            lane->out.clear(), lane->err.clear();
        std::thread worker;
        if (half < n) {
            worker = std::thread([&] {
                second->ok = runLines(second->runner, batch, half, n, converted + 1, second->out,
                                      second->err);
            });
        }
        first->ok = runLines(first->runner, batch, 0, half, converted + 1, first->out, first->err);
        if (worker.joinable()) {
            worker.join();
            allOk = second->ok && allOk;
        }
        allOk = first->ok && allOk;
        converted += n;
        writeAll(1, first->out);
        writeAll(1, second->out);
        writeAll(2, first->err);
        writeAll(2, second->err);
    }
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

    const flowkit::FormulaOutcome outcome = flowkit::evaluateFormula(formula, arguments);
    if (!outcome.ok()) {
        // Both lines of the message, as the message box shows them.
        const std::string message = vibroconv::joinLines(outcome.message, "\n");
        std::fprintf(stderr, "%s\n", flowkit::cp1251ToUtf8(message).c_str());
        return 1;
    }
    std::printf("%s\n", formatResult(outcome.value, options.exact).c_str());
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
