// Where the time of one entry of vibroconv-cli goes: each stage the command line runs on a
// line of standard input, alone and all together, on typical levels.
#include "conversion/EntryConverter.h"
#include "core/Cp1251.h"
#include "core/NumberEntry.h"
#include "core/TextNumbers.h"
#include "expr/FormulaRunner.h"

#include <benchmark/benchmark.h>

#include <array>
#include <string>
#include <string_view>

namespace {

const std::array<std::string_view, 4> levels = {"20", "120.5", "87.3", "3.9"};

void utf8Step(benchmark::State& state)
{
    std::string entry;
    std::size_t i = 0;
    for (auto _ : state) {
        flowkit::utf8ToCp1251(levels[i++ & 3], entry);
        benchmark::DoNotOptimize(entry.data());
    }
}
BENCHMARK(utf8Step);

void readingTheEntry(benchmark::State& state)
{
    std::size_t i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(flowkit::readEntry(levels[i++ & 3]));
}
BENCHMARK(readingTheEntry);

// The formula alone, as --eval FORMULA - runs it for each line.
void formulaAlone(benchmark::State& state)
{
    flowkit::FormulaRunner formula("0.00000005* exp( %1 * 0.1151292546 )");
    const std::array<double, 4> arguments = {20.0, 120.5, 87.3, 3.9};
    std::size_t i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(formula.evaluate({&arguments[i++ & 3], 1}));
}
BENCHMARK(formulaAlone);

// Reading, the threshold and the formula: the dB conversion of one entry.
void convertingTheEntry(benchmark::State& state)
{
    vibroconv::EntryConverter converter(vibroconv::Direction::toVelocity);
    std::size_t i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(converter.convert(levels[i++ & 3]));
}
BENCHMARK(convertingTheEntry);

void writingTheResult(benchmark::State& state)
{
    const std::array<double, 4> results = {4.9999999950297735e-07, 0.0529626859416643,
                                           0.0011587773561551, 7.8566e-08};
    char text[flowkit::maxRealTextLength];
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(flowkit::realToText(results[i++ & 3], text));
        benchmark::ClobberMemory();
    }
}
BENCHMARK(writingTheResult);

// Every stage of one line: UTF-8, the conversion, the text appended to the output.
void wholeEntry(benchmark::State& state)
{
    vibroconv::EntryConverter converter(vibroconv::Direction::toVelocity);
    std::string entry, out;
    std::size_t i = 0;
    for (auto _ : state) {
        flowkit::utf8ToCp1251(levels[i++ & 3], entry);
        const vibroconv::Conversion conversion = converter.convert(entry);
        char text[flowkit::maxRealTextLength];
        out.append(text,
                   static_cast<std::size_t>(flowkit::realToText(conversion.value, text) - text));
        out.push_back('\n');
        if (out.size() > 60000)
            out.clear();
    }
}
BENCHMARK(wholeEntry);

} // namespace

BENCHMARK_MAIN();
