// Reading typical entries and writing typical results, the two conversions every change
// of the entry runs.
#include "TextNumbers.h"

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

} // namespace

BENCHMARK_MAIN();
