// Reading typical entries and writing typical results, the two conversions every change
// of the entry runs, and the UTF-8 step of every entry the command-line tool reads.
//
// Measured on the 2-core build machine (CPU time, medians of 3 repetitions, in one run with
// the code before it was made faster; the outputs are the same bit for bit):
//   realToTextTypical      64-75 ns before, 30 ns after (22 ns into the caller's buffer)
//   textToRealTypical       2.5-15 ns before, 1.8-8.7 ns after
//   isNumberTextTypical     2.3-6.2 ns before, 2.4-4.8 ns after
//   utf8ToCp1251Entry       6.8 ns ("120.5") and 19 ns ("120,5 дБ") before, 5.2 and 12 ns
//                           after, into a reused string

#include "core/Cp1251.h"
#include "core/TextNumbers.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

const char* const entries[] = {"20", "0.00000009", "120.5", "100", "-5", "1e2"};
const double results[] = {4.9999999950297735e-07, 0.0529626859416643, 0.00499999997514887,
                          5.2962686257548305e-08};

void textToRealTypical(benchmark::State& state)
{
    const std::string text = entries[state.range(0)];
    for (auto _ : state)
        benchmark::DoNotOptimize(flowkit::textToReal(text));
    state.SetLabel(text);
}
BENCHMARK(textToRealTypical)->DenseRange(0, 5);

void realToTextTypical(benchmark::State& state)
{
    const double x = results[state.range(0)];
    for (auto _ : state)
        benchmark::DoNotOptimize(flowkit::realToText(x));
    state.SetLabel(flowkit::realToText(x));
}
BENCHMARK(realToTextTypical)->DenseRange(0, 3);

// The same into a buffer the caller keeps, as the command-line tool writes its results.
void realToTextIntoBuffer(benchmark::State& state)
{
    const double x = results[state.range(0)];
    char text[flowkit::maxRealTextLength];
    for (auto _ : state) {
        benchmark::DoNotOptimize(flowkit::realToText(x, text));
        benchmark::ClobberMemory();
    }
    state.SetLabel(flowkit::realToText(x));
}
BENCHMARK(realToTextIntoBuffer)->DenseRange(0, 3);

void isNumberTextTypical(benchmark::State& state)
{
    const std::string text = entries[state.range(0)];
    for (auto _ : state)
        benchmark::DoNotOptimize(flowkit::isNumberText(text));
    state.SetLabel(text);
}
BENCHMARK(isNumberTextTypical)->DenseRange(0, 5);

// The worst case of the exponent loop: the power of ten runs until it is infinite.
void textToRealHugeExponent(benchmark::State& state)
{
    const std::string text = "1e2147483647";
    for (auto _ : state)
        benchmark::DoNotOptimize(flowkit::textToReal(text));
}
BENCHMARK(textToRealHugeExponent);

// The UTF-8 step of every entry the command-line tool reads: a typical entry, and one
// with Cyrillic letters.
void utf8ToCp1251Entry(benchmark::State& state)
{
    const std::string text = state.range(0) == 0 ? "120.5" : "120,5 дБ";
    std::string out;
    for (auto _ : state) {
        flowkit::utf8ToCp1251(text, out);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetLabel(text);
}
BENCHMARK(utf8ToCp1251Entry)->DenseRange(0, 1);

} // namespace

BENCHMARK_MAIN();
