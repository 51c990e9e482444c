// Where the time of a line of vibroconv-cli's standard input goes: each stage the stream
// runs on a line, alone (reading lines, looking them up, handing them to the second lane,
// the conversion, the result's text, writing), the whole entry (read, converted, written)
// and the whole stream on one lane and on two. At the end, the stream's cost per line beside
// the whole entry's: the difference is what the stream costs around the conversion. The same
// for --eval, where the fields' reading and the kept program are the floor, and the floor with
// the value's text the whole line.
//
// Beside them, the processor's own instructions the conversion and the sine are defined by
// (F2XM1, FYL2X, FSIN), and the C library's 64-bit functions the peers call, each per call
// on arguments of the benchmarks' lines: the part of a line no stream can make cheaper.
//
// Times are CPU times (steadier than wall time on a shared machine), except for two lanes,
// whose gain only the wall time shows. Every stage runs over the same lines, levels with six
// decimals, of which (nearly) none repeats, so that every line is converted.
#include "cli/EntryLines.h"
#include "cli/FormulaLines.h"
#include "cli/HelperThread.h"
#include "cli/InputBlocks.h"
#include "cli/LineScan.h"
#include "cli/Output.h"
#include "cli/ResultMemo.h"
#include "cli/ResultText.h"
#include "cli/StandardInput.h"
#include "conversion/EntryConverter.h"
#include "core/Cp1251.h"
#include "core/ExtendedFunctions.h"
#include "core/NumberEntry.h"
#include "core/TextNumbers.h"
#include "expr/FormulaRunner.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <fcntl.h>
#include <sched.h>
#include <unistd.h>

namespace {

using flowkit::operator""_x;

constexpr std::size_t lineCount = 200000;

// A repeatable sequence of numbers in [0, 1).
class Numbers
{
public:
    double next()
    {
        state_ = state_ * 6364136223846793005u + 1442695040888963407u;
        return static_cast<double>(state_ >> 11) * 0x1p-53;
    }

private:
    std::uint64_t state_ = 1;
};

// The input of the stages: `count` lines of levels in [0, 160) with `decimals` decimals
// (-1: from 0 to 6, a different number on each line).
std::string levelLines(int decimals)
{
    Numbers numbers;
    std::string text;
    char line[64];
    for (std::size_t i = 0; i < lineCount; ++i) {
        const int d = decimals >= 0 ? decimals : static_cast<int>(numbers.next() * 7);
        text.append(line, static_cast<std::size_t>(
                              std::snprintf(line, sizeof line, "%.*f\n", d, numbers.next() * 160)));
    }
    return text;
}

// Pairs of arguments: %1 in [0, 1000) with three decimals, %2 in [-10, 10) with four.
std::string pairLines()
{
    Numbers numbers;
    std::string text;
    char line[64];
    for (std::size_t i = 0; i < lineCount; ++i)
        text.append(line, static_cast<std::size_t>(std::snprintf(line, sizeof line, "%.3f %.4f\n",
                                                                 numbers.next() * 1000,
                                                                 numbers.next() * 20 - 10)));
    return text;
}

const std::string& distinctText()
{
    static const std::string text = levelLines(6);
    return text;
}

std::vector<std::string_view> splitLines(const std::string& text)
{
    std::vector<std::string_view> lines;
    for (std::size_t begin = 0; begin < text.size();) {
        const std::size_t end = text.find('\n', begin);
        lines.push_back(std::string_view(text).substr(begin, end - begin));
        begin = end + 1;
    }
    return lines;
}

const std::vector<std::string_view>& distinctLines()
{
    static const std::vector<std::string_view> lines = splitLines(distinctText());
    return lines;
}

// The time per line of a benchmark whose iteration runs `lines` lines.
void perLine(benchmark::State& state, double lines)
{
    state.counters["line"] = benchmark::Counter(
        lines, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// A file of `text` as standard input and another as standard output, for as long as the
// object lives; standard error goes nowhere.
class Redirected
{
public:
    explicit Redirected(const std::string& text)
    {
        std::cout.flush();
        std::fflush(stdout);
        for (int fd = 0; fd < 3; ++fd)
            saved_[fd] = dup(fd);
        char inName[] = "/tmp/stream-stages-in-XXXXXX";
        char outName[] = "/tmp/stream-stages-out-XXXXXX";
        const int in = mkstemp(inName);
        const int out = mkstemp(outName);
        unlink(inName);
        unlink(outName);
        if (in < 0 || out < 0 || write(in, text.data(), text.size()) != ssize_t(text.size()))
            std::abort();
        dup2(in, 0);
        dup2(out, 1);
        const int none = open("/dev/null", O_WRONLY);
        dup2(none, 2);
        close(in);
        close(out);
        close(none);
        rewind();
    }
    ~Redirected()
    {
        for (int fd = 0; fd < 3; ++fd) {
            dup2(saved_[fd], fd);
            close(saved_[fd]);
        }
    }
    Redirected(const Redirected&) = delete;
    Redirected& operator=(const Redirected&) = delete;

    // The input from its start again, the output written over from its start.
    static void rewind()
    {
        lseek(0, 0, SEEK_SET);
        lseek(1, 0, SEEK_SET);
    }

private:
    int saved_[3] = {-1, -1, -1};
};

// The calling thread on one processor for as long as the object lives: the stream then
// runs one lane.
class OneProcessor
{
public:
    OneProcessor()
    {
        sched_getaffinity(0, sizeof saved_, &saved_);
        cpu_set_t one;
        CPU_ZERO(&one);
        for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu)
            if (CPU_ISSET(cpu, &saved_)) {
                CPU_SET(cpu, &one);
                break;
            }
        sched_setaffinity(0, sizeof one, &one);
    }
    ~OneProcessor() { sched_setaffinity(0, sizeof saved_, &saved_); }

private:
    cpu_set_t saved_;
};

// Reading lines: standard input read in blocks, and each block split into its lines.
void readingLines(benchmark::State& state)
{
    const Redirected files(distinctText());
    std::size_t lines = 0;
    for (auto _ : state) {
        Redirected::rewind();
        vibroconv::InputBlocks input;
        std::string_view block;
        while (input.next(block))
            for (const char* p = block.data(); p != block.data() + block.size(); ++lines)
                p = vibroconv::findNewline(p) + 1;
    }
    benchmark::DoNotOptimize(lines);
    perLine(state, lineCount);
}

// Looking a line up among the lines seen before, and keeping its text, where no line
// repeats: the memo looks up lines in trials and rests when they find too little.
void lookupOfNewLines(benchmark::State& state)
{
    vibroconv::ResultMemo memo;
    const auto& lines = distinctLines();
    std::string_view known;
    for (auto _ : state)
        for (std::string_view line : lines)
            if (!memo.find(line, known))
                memo.keep(line, "0.0000123456789012345\n");
    perLine(state, lineCount);
}

// The same where every line is kept: levels with one decimal, as a level meter writes them.
void lookupOfKnownLines(benchmark::State& state)
{
    static const std::string text = levelLines(1);
    static const std::vector<std::string_view> lines = splitLines(text);
    vibroconv::ResultMemo memo;
    std::string out;
    std::string_view known;
    for (auto _ : state) {
        out.clear();
        for (std::string_view line : lines)
            if (memo.find(line, known))
                vibroconv::ResultMemo::append(out, known);
            else
                memo.keep(line, "0.0000123456789012345\n");
    }
    perLine(state, lineCount);
}

// Handing a block's second half to the second lane and waiting for it, per line of a block
// of six-decimal levels.
void handingOver(benchmark::State& state)
{
    vibroconv::HelperThread helper;
    for (auto _ : state) {
        helper.start([](void*) {}, nullptr);
        helper.finish();
    }
    const auto& text = distinctText();
    const vibroconv::InputBlocks input;
    perLine(state, static_cast<double>(std::count(text.begin(), text.end(), '\n')) *
                       static_cast<double>(input.blockBytes()) / static_cast<double>(text.size()));
}

void conversion(benchmark::State& state)
{
    vibroconv::EntryConverter converter(vibroconv::Direction::toVelocity);
    for (auto _ : state)
        for (std::string_view line : distinctLines())
            benchmark::DoNotOptimize(converter.convert(line));
    perLine(state, lineCount);
}

const std::vector<double>& results()
{
    static const std::vector<double> values = [] {
        vibroconv::EntryConverter converter(vibroconv::Direction::toVelocity);
        std::vector<double> v;
        for (std::string_view line : distinctLines())
            v.push_back(converter.convert(line).value);
        return v;
    }();
    return values;
}

// The result's text, appended to the output with its line break.
void formatting(benchmark::State& state)
{
    std::string out;
    for (auto _ : state) {
        out.clear();
        for (double value : results()) {
            vibroconv::appendResultLine(out, value, false);
        }
    }
    perLine(state, lineCount);
}

// The output of all lines written to a file.
void writing(benchmark::State& state)
{
    std::string out;
    for (double value : results()) {
        vibroconv::appendResultLine(out, value, false);
    }
    const Redirected files({});
    for (auto _ : state) {
        Redirected::rewind();
        for (std::size_t at = 0; at < out.size(); at += 300000)
            vibroconv::writeOut(std::string_view(out).substr(at, 300000));
    }
    perLine(state, lineCount);
}

// The runner of a line: its conversion and its output line, as a lane calls it.
void runner(benchmark::State& state)
{
    vibroconv::EntryLines lines(vibroconv::Direction::toVelocity, false);
    std::string out, err;
    for (auto _ : state) {
        out.clear();
        for (std::string_view line : distinctLines())
            lines.run(line, false, 1, out, err);
    }
    perLine(state, lineCount);
}

// The whole entry: UTF-8 to the entry's text, the conversion, the result's text appended.
void wholeEntry(benchmark::State& state)
{
    vibroconv::EntryConverter converter(vibroconv::Direction::toVelocity);
    std::string entry, out;
    for (auto _ : state) {
        out.clear();
        for (std::string_view line : distinctLines()) {
            flowkit::utf8ToCp1251(line, entry);
            const vibroconv::Conversion converted = converter.convert(entry);
            vibroconv::appendResultLine(out, converted.value, false);
        }
    }
    perLine(state, lineCount);
}

// The whole stream, from a file to a file, on one lane or on two.
void stream(benchmark::State& state, const std::string& text,
            std::function<std::unique_ptr<vibroconv::LineRunner>()> makeRunner, bool twoLanes)
{
    const Redirected files(text);
    std::unique_ptr<OneProcessor> one;
    if (!twoLanes)
        one = std::make_unique<OneProcessor>();
    // The wall time too, which the gain of two lanes is seen in.
    std::chrono::steady_clock::duration wall{};
    for (auto _ : state) {
        Redirected::rewind();
        const auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(vibroconv::runStandardInput(makeRunner));
        wall += std::chrono::steady_clock::now() - start;
    }
    perLine(state, lineCount);
    state.counters["wall"] = std::chrono::duration<double>(wall).count() /
                             static_cast<double>(state.iterations()) / lineCount;
}

std::unique_ptr<vibroconv::LineRunner> entryLines()
{
    return std::make_unique<vibroconv::EntryLines>(vibroconv::Direction::toVelocity, false);
}

const char* const levelFormula = "0.00000005* exp( %1 * 0.1151292546 )";
const char* const pairFormula = "sqrt(%1*%1+%2*%2)*sin(%1)+%2^3";

const std::string& pairText()
{
    static const std::string text = pairLines();
    return text;
}

// --eval's floor: the fields read as entries and the kept program run on them; with
// `withText`, the value's text appended as well, one line after another, as the whole entry
// is for the conversion.
void fieldsAndProgram(benchmark::State& state, const char* formula, const std::string& text,
                      bool withText)
{
    flowkit::FormulaRunner runner(formula);
    const std::vector<std::string_view> lines = splitLines(text);
    std::vector<double> arguments;
    std::string out;
    for (auto _ : state) {
        out.clear();
        for (std::string_view line : lines) {
            arguments.clear();
            for (std::size_t i = 0; i < line.size();) {
                const std::size_t end = std::min(line.find(' ', i), line.size());
                arguments.push_back(flowkit::readEntry(line.substr(i, end - i)).value);
                i = end + 1;
            }
            const flowkit::FormulaOutcome outcome = runner.evaluate(arguments);
            if (withText)
                vibroconv::appendResultLine(out, outcome.value, false);
            else
                benchmark::DoNotOptimize(outcome);
        }
    }
    benchmark::DoNotOptimize(out);
    perLine(state, lineCount);
}

// The arguments of the instructions: what the conversion of levels in [0, 160) gives F2XM1
// (the fraction of x log2 e, in [0, 1)) and what the pairs give the sine (%1 in [0, 1000)).
std::vector<double> instructionArguments(double low, double high)
{
    Numbers numbers;
    std::vector<double> values(4096);
    for (double& v : values)
        v = low + numbers.next() * (high - low);
    return values;
}

// One instruction (or library function) per argument, each call waiting for the last, as
// the steps of a line's conversion wait for each other: the argument takes a part of the
// last result too small to change it (one multiplication and one addition more a call).
template <typename Function>
void perCall(benchmark::State& state, double low, double high, Function function)
{
    const std::vector<double> values = instructionArguments(low, high);
    flowkit::Extended last = 0;
    for (auto _ : state)
        for (double v : values)
            last = function(v + last * 0x1p-80_x);
    benchmark::DoNotOptimize(last);
    perLine(state, static_cast<double>(values.size()));
}

void registerInstructions()
{
    namespace op = flowkit::fpu;
    const auto add = [](const char* name, auto function) {
        benchmark::RegisterBenchmark(name, function)->Repetitions(5)->ReportAggregatesOnly(true);
    };
    add("x87/f2xm1", [](benchmark::State& state) {
        perCall(state, 0, 1, [](flowkit::Extended f) { return op::powerOfTwoFraction(f); });
    });
    add("x87/fyl2x", [](benchmark::State& state) {
        perCall(state, 1, 1000, [](flowkit::Extended x) { return op::log2(x); });
    });
    add("x87/fsin", [](benchmark::State& state) {
        perCall(state, 0, 1000, [](flowkit::Extended x) { return op::sine(x); });
    });
    add("libm/exp", [](benchmark::State& state) {
        perCall(state, 0, 18.4,
                [](flowkit::Extended x) { return std::exp(static_cast<double>(x)); });
    });
    add("libm/log", [](benchmark::State& state) {
        perCall(state, 1, 1000,
                [](flowkit::Extended x) { return std::log(static_cast<double>(x)); });
    });
    add("libm/sin", [](benchmark::State& state) {
        perCall(state, 0, 1000,
                [](flowkit::Extended x) { return std::sin(static_cast<double>(x)); });
    });
}

// Keeps the medians of the per-line times and prints the summary at the end.
class SummaryReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const auto& run : runs)
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median") {
                const auto it = run.counters.find("line");
                if (it != run.counters.end())
                    perLine_[run.run_name.function_name] = it->second.value * 1e9;
                const auto wall = run.counters.find("wall");
                if (wall != run.counters.end())
                    wall_[run.run_name.function_name] = wall->second.value * 1e9;
            }
        ConsoleReporter::ReportRuns(runs);
    }

    void printSummary() const
    {
        const double whole = find("wholeEntry");
        const double one = find("stream/levels, six decimals/one lane");
        std::printf("\nns per line (medians)\n");
        std::printf("  stages: reading lines %.1f, lookup %.1f (a known line %.1f), handing "
                    "over %.2f,\n          conversion %.1f, result's text %.1f, writing %.1f; "
                    "the runner %.1f\n",
                    find("readingLines"), find("lookupOfNewLines"), find("lookupOfKnownLines"),
                    find("handingOver"), find("conversion"), find("formatting"), find("writing"),
                    find("runner"));
        std::printf("  instructions per call: f2xm1 %.1f, fyl2x %.1f, fsin %.1f; the C library's "
                    "64-bit exp %.1f, log %.1f, sin %.1f\n",
                    find("x87/f2xm1"), find("x87/fyl2x"), find("x87/fsin"), find("libm/exp"),
                    find("libm/log"), find("libm/sin"));
        std::printf("  levels, six decimals:  stream %.1f on one lane, whole entry %.1f: the "
                    "stream's own cost %.1f (goal at most 15)\n",
                    one, whole, one - whole);
        for (const char* input : {"six decimals", "0-6 decimals"}) {
            const std::string name = std::string("stream/levels, ") + input;
            const double oneWall = findWall(name + "/one lane");
            const double twoWall = findWall(name + "/two lanes");
            std::printf("  levels, %-13s wall time: %.1f on one lane, %.1f on two: %.2fx\n", input,
                        oneWall, twoWall, oneWall / twoWall);
        }
        for (const char* name : {"levels", "pairs"}) {
            const double eval = find(std::string("eval stream/") + name + "/one lane");
            const double floor = find(std::string("eval floor/") + name);
            const double whole = find(std::string("eval whole/") + name);
            std::printf("  --eval, %-6s         stream %.1f on one lane, fields and program %.1f, "
                        "with the result's text %.1f:\n"
                        "                         the rest %.1f, the stream's own cost %.1f "
                        "(goal at most 15)\n",
                        name, eval, floor, whole, eval - floor, eval - whole);
        }
    }

private:
    double find(const std::string& name) const
    {
        const auto it = perLine_.find(name);
        return it == perLine_.end() ? NAN : it->second;
    }
    double findWall(const std::string& name) const
    {
        const auto it = wall_.find(name);
        return it == wall_.end() ? NAN : it->second;
    }
    std::map<std::string, double> perLine_, wall_;
};

} // namespace

int main(int argc, char** argv)
{
    // Medians of five repetitions of each.
    const auto add = [](const std::string& name, auto function) {
        return benchmark::RegisterBenchmark(name.c_str(), function)
            ->Repetitions(5)
            ->ReportAggregatesOnly(true);
    };
    add("readingLines", readingLines);
    add("lookupOfNewLines", lookupOfNewLines);
    add("lookupOfKnownLines", lookupOfKnownLines);
    add("handingOver", handingOver)->UseRealTime();
    add("conversion", conversion);
    add("formatting", formatting);
    add("writing", writing);
    add("runner", runner);
    add("wholeEntry", wholeEntry);
    static const std::string mixed = levelLines(-1);
    for (const bool two : {false, true}) {
        const char* lanes = two ? "/two lanes" : "/one lane";
        auto* b =
            add((std::string("stream/levels, six decimals") + lanes).c_str(),
                [two](benchmark::State& state) { stream(state, distinctText(), entryLines, two); });
        auto* c = add((std::string("stream/levels, 0-6 decimals") + lanes).c_str(),
                      [two](benchmark::State& state) { stream(state, mixed, entryLines, two); });
        for (auto* bench : {b, c})
            two ? bench->UseRealTime() : bench->MeasureProcessCPUTime();
    }
    add("eval stream/levels/one lane", [](benchmark::State& state) {
        stream(
            state, distinctText(),
            [] { return std::make_unique<vibroconv::FormulaLines>(levelFormula, false); }, false);
    })->MeasureProcessCPUTime();
    add("eval stream/pairs/one lane", [](benchmark::State& state) {
        stream(
            state, pairText(),
            [] { return std::make_unique<vibroconv::FormulaLines>(pairFormula, false); }, false);
    })->MeasureProcessCPUTime();
    for (const bool withText : {false, true}) {
        const std::string kind = withText ? "eval whole/" : "eval floor/";
        add(kind + "levels", [withText](benchmark::State& state) {
            fieldsAndProgram(state, levelFormula, distinctText(), withText);
        });
        add(kind + "pairs", [withText](benchmark::State& state) {
            fieldsAndProgram(state, pairFormula, pairText(), withText);
        });
    }

    registerInstructions();
    benchmark::Initialize(&argc, argv);
    SummaryReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printSummary();
    benchmark::Shutdown();
}
