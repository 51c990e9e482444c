// vibroconv-cli: the tool's conversion, and its formula engine, on the command line.
#include "CommandLine.h"
#include "Cp1251.h"
#include "EntryConverter.h"
#include "EvaluateFormula.h"
#include "ExactPrecision.h"
#include "FormulaRunner.h"
#include "LineReader.h"
#include "NumberEntry.h"
#include "Output.h"
#include "ResultMemo.h"
#include "TextNumbers.h"

#include <charconv>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include <sched.h>

namespace {

constexpr const char* usage =
    "Usage: vibroconv-cli [--exact] [--] [ENTRY ...]\n"
    "       vibroconv-cli [--exact] --to-db [--] [VALUE ...]\n"
    "       vibroconv-cli [--exact] --eval FORMULA [--] [ARG ...]\n"
    "       vibroconv-cli [--exact] --eval FORMULA -\n"
    "\n"
    "Converts vibration velocity levels in dB to velocities in m/s exactly as the\n"
    "vibroconv window does (5e-8 m/s * 10^(dB/20)), one output line per entry.\n"
    "With no ENTRY or VALUE, each line of standard input is one entry.\n"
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
    "\n"
    "Standard input is read line by line, and results are written as lines come in:\n"
    "no result waits for a line that has yet to arrive. Large inputs are converted\n"
    "on two processors where the process may use two; memory stays flat however long\n"
    "the input. A line over 1 MiB is reported as too long. An entry or line without a\n"
    "result gives an empty output line, so that output lines stay aligned with input\n"
    "lines, and a line on standard error saying why, with its number. '%0' reads 0.\n"
    "\n"
    "Exit status: 0 when every entry gave a result, 1 when one did not, 2 for a usage\n"
    "error, or when standard input cannot be read or standard output cannot be\n"
    "written (\"vibroconv-cli: read error: ...\", \"vibroconv-cli: write error: ...\").\n"
    "When the reader of standard output goes away, the program ends at once and\n"
    "quietly, as by SIGPIPE.\n";

// Writes `text` for a message line: control characters are shown as \xNN so that an
// entry cannot garble the terminal.
void appendPrintable(std::string& out, std::string_view text)
{
    for (unsigned char c : text) {
        if (c < 0x20 || c == 0x7F) {
            constexpr char hex[] = "0123456789ABCDEF";
            const char escaped[4] = {'\\', 'x', hex[c >> 4], hex[c & 15]};
            out.append(escaped, 4);
        } else {
            out.push_back(static_cast<char>(c));
        }
    }
}

std::string printable(std::string_view text)
{
    std::string out;
    appendPrintable(out, text);
    return out;
}

int usageError(const std::string& message)
{
    vibroconv::writeErr("vibroconv-cli: " + printable(message) + "\nTry 'vibroconv-cli --help'.\n");
    return 2;
}

// Appends the text of a result: 15 significant digits, or the shortest round trip.
void appendResult(std::string& out, double value, bool exact)
{
    char text[flowkit::maxRealTextLength];
    const char* end = exact ? std::to_chars(text, text + sizeof text, value).ptr
                            : flowkit::realToText(value, text);
    out.append(text, static_cast<std::size_t>(end - text));
}

void appendNumber(std::string& out, unsigned long long number)
{
    char text[24];
    out.append(text, std::to_chars(text, text + sizeof text, number).ptr);
}

// Converts entries and writes their output lines and messages into buffers, so that two
// lanes can work on two halves of a batch at once.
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
        if (tooLong) {
            conversion.reason = "entry too long";
        } else {
            conversion = converter_.convert(flowkit::asCp1251(entryUtf8, entry_));
        }
        if (conversion.ok)
            appendResult(out, conversion.value, exact_);
        out.push_back('\n');
        if (!conversion.ok) {
            err += "vibroconv-cli: entry ";
            appendNumber(err, number);
            err += " '";
            appendPrintable(err, entryUtf8);
            err += "': ";
            err += conversion.reason;
            err += '\n';
        }
        return conversion.ok;
    }

private:
    vibroconv::EntryConverter converter_;
    bool exact_;
    std::string entry_; // room for the entry in Windows-1251, kept from line to line
};

bool isFieldBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\v' || c == '\f' || c == '\r';
}

// Evaluates one formula for lines of arguments, writing as EntryRunner does.
class FormulaRunner
{
public:
    FormulaRunner(std::string_view formula, bool exact) : formula_(formula), exact_(exact) {}

    // The fields of `lineUtf8`, separated by blanks, are %1, %2, ... of line `number`.
    bool run(std::string_view lineUtf8, bool tooLong, unsigned long long number, std::string& out,
             std::string& err)
    {
        arguments_.clear();
        if (tooLong)
            return fail(number, "line too long", out, err);
        std::size_t i = 0;
        while (i < lineUtf8.size()) {
            if (isFieldBlank(lineUtf8[i])) {
                ++i;
                continue;
            }
            std::size_t end = i;
            while (end < lineUtf8.size() && !isFieldBlank(lineUtf8[end]))
                ++end;
            const std::string_view field = lineUtf8.substr(i, end - i);
            const std::string_view text = flowkit::asCp1251(field, field_);
            const flowkit::EntryReading reading = flowkit::readEntry(text);
            if (reading.kind != flowkit::EntryKind::number) {
                std::string reason = "argument ";
                appendNumber(reason, arguments_.size() + 1);
                reason += " '";
                appendPrintable(reason, field);
                reason += "': ";
                reason += vibroconv::notANumberReason(text);
                return fail(number, reason, out, err);
            }
            arguments_.push_back(reading.value);
            i = end;
        }
        const flowkit::FormulaOutcome outcome = formula_.evaluate(arguments_);
        if (!outcome.ok())
            return fail(number, vibroconv::oneLineMessage(outcome.errorCode, outcome.position), out,
                        err);
        appendResult(out, outcome.value, exact_);
        out.push_back('\n');
        return true;
    }

private:
    static bool fail(unsigned long long number, std::string_view reason, std::string& out,
                     std::string& err)
    {
        out.push_back('\n');
        err += "vibroconv-cli: line ";
        appendNumber(err, number);
        err += ": ";
        err += reason;
        err += '\n';
        return false;
    }

    flowkit::FormulaRunner formula_;
    bool exact_;
    std::vector<double> arguments_; // their room kept from line to line
    std::string field_;             // room for a field in Windows-1251
};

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

// Runs lines [from, to) of the batch; true when each gave a result. A line `memo` holds is
// answered with the text it gave before; the text of a line that gives a result is kept.
template <class Runner>
bool runLines(Runner& runner, vibroconv::ResultMemo& memo, const Batch& batch, std::size_t from,
              std::size_t to, unsigned long long firstNumber, std::string& out, std::string& err)
{
    bool allOk = true;
    for (std::size_t i = from; i < to; ++i) {
        const std::string_view line = batch.line(i);
        std::string_view known;
        if (!batch.tooLong[i] && memo.find(line, known)) {
            out += known;
            out.push_back('\n');
            continue;
        }
        const std::size_t start = out.size();
        const bool ok = runner.run(line, batch.tooLong[i], firstNumber + i, out, err);
        if (ok) // its output line: the text and "\n"
            memo.keep(line, std::string_view(out).substr(start, out.size() - start - 1));
        allOk = ok && allOk;
    }
    return allOk;
}

// The number of processors this process may run on (1 when that cannot be told).
int allowedProcessors()
{
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    if (sched_getaffinity(0, sizeof allowed, &allowed) != 0)
        return 1;
    return CPU_COUNT(&allowed);
}

// Runs each line of standard input, streamed in batches: a batch ends when the next line
// would have to be waited for (so a person typing sees each result at once) or when it is
// large. A large batch is split in two halves run at the same time (when the process may
// use two processors), each in its own lane with its own runner; the outputs are written
// in the order of the lines. The lanes' buffers keep their room from batch to batch, so
// memory stays flat.
template <class Runner, class... RunnerArgs> int runStandardInput(const RunnerArgs&... runnerArgs)
{
    constexpr std::size_t batchLines = 1 << 16;
    constexpr std::size_t batchBytes = 4 << 20;
    constexpr std::size_t splitFrom = 512;
    // Each lane on cache lines of its own: the two threads write their lane on every line.
    struct alignas(64) Lane
    {
        explicit Lane(const RunnerArgs&... args) : runner(args...) {}
        Runner runner;
        vibroconv::ResultMemo memo; // the texts of lines that gave a result
        std::string out, err;
        bool ok = true;
    };
    // A second lane only helps when the process may run on a second processor.
    const bool twoLanes = allowedProcessors() > 1;
    const auto first = std::make_unique<Lane>(runnerArgs...);
    const auto second = std::make_unique<Lane>(runnerArgs...);
    vibroconv::LineReader reader(0);
    Batch batch;
    unsigned long long done = 0;
    bool allOk = true;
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
        const std::size_t half = n < splitFrom || !twoLanes ? n : n / 2;
        for (Lane* lane : {first.get(), second.get()})
            lane->out.clear(), lane->err.clear();
        std::thread worker;
        if (half < n) {
            worker = std::thread([&] {
                // A new thread's control word is the system's choice (on Windows 53-bit
                // precision), not necessarily its creator's.
                const flowkit::ExactPrecision pinned;
                second->ok = runLines(second->runner, second->memo, batch, half, n, done + 1,
                                      second->out, second->err);
            });
        }
        first->ok =
            runLines(first->runner, first->memo, batch, 0, half, done + 1, first->out, first->err);
        if (worker.joinable()) {
            worker.join();
            allOk = second->ok && allOk;
        }
        allOk = first->ok && allOk;
        done += n;
        vibroconv::writeOut(first->out);
        vibroconv::writeOut(second->out);
        vibroconv::writeErr(first->err);
        vibroconv::writeErr(second->err);
    }
    if (reader.error() != 0) {
        vibroconv::writeErr(std::string("vibroconv-cli: read error: ") +
                            std::strerror(reader.error()) + "\n");
        return 2;
    }
    return allOk ? 0 : 1;
}

int convertEntries(vibroconv::Direction direction, const vibroconv::CommandLine& line)
{
    if (line.operands.empty())
        return runStandardInput<EntryRunner>(direction, line.exact);
    EntryRunner runner(direction, line.exact);
    bool allOk = true;
    std::string out, err;
    unsigned long long number = 0;
    for (std::string_view entry : line.operands)
        allOk = runner.run(entry, false, ++number, out, err) && allOk;
    vibroconv::writeOut(out);
    vibroconv::writeErr(err);
    return allOk ? 0 : 1;
}

int evaluateOnce(const vibroconv::CommandLine& line)
{
    std::vector<double> arguments;
    for (std::size_t i = 0; i < line.operands.size(); ++i) {
        const std::string text = flowkit::utf8ToCp1251(line.operands[i]);
        const flowkit::EntryReading reading = flowkit::readEntry(text);
        if (reading.kind != flowkit::EntryKind::number) {
            vibroconv::writeErr("vibroconv-cli: argument " + std::to_string(i + 1) + " '" +
                                printable(line.operands[i]) +
                                "': " + vibroconv::notANumberReason(text) + "\n");
            return 1;
        }
        arguments.push_back(reading.value);
    }
    const flowkit::FormulaOutcome outcome =
        flowkit::evaluateFormula(flowkit::utf8ToCp1251(line.formula), arguments);
    if (!outcome.ok()) {
        // Both lines of the message, as the message box shows them.
        vibroconv::writeErr(flowkit::cp1251ToUtf8(vibroconv::joinLines(outcome.message, "\n")) +
                            "\n");
        return 1;
    }
    std::string out;
    appendResult(out, outcome.value, line.exact);
    out.push_back('\n');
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
    const vibroconv::CommandLine line = vibroconv::readCommandLine(argc, argv);
    if (!line.error.empty())
        return usageError(line.error);
    switch (line.action) {
    case Action::help:
        vibroconv::writeOut(usage);
        return 0;
    case Action::version:
        vibroconv::writeOut("vibroconv-cli " VIBROCONV_VERSION "\n");
        return 0;
    case Action::toVelocity:
        return convertEntries(vibroconv::Direction::toVelocity, line);
    case Action::toDecibels:
        return convertEntries(vibroconv::Direction::toDecibels, line);
    case Action::evaluate:
        return evaluateOnce(line);
    case Action::evaluateLines:
        return runStandardInput<FormulaRunner>(flowkit::utf8ToCp1251(line.formula), line.exact);
    }
    return 2;
}
