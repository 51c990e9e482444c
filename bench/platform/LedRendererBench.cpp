// Rendering of the LED readout into the scheme's 285 × 20 image.
#include "LedRenderer.h"

#include <benchmark/benchmark.h>

#include <string>

using namespace flowkit;

namespace {

const LedColors schemeColors{rgbColor(0, 0, 0), rgbColor(0, 255, 0), rgbColor(0, 128, 0)};

// The result for an entry of 20: 23 characters, of which 19 are visible.
void BM_RenderResult(benchmark::State& state)
{
    PixelImage image;
    image.resize(285, 20);
    const std::string text = "0.000000499999999502977";
    const bool showUnlit = state.range(0) != 0;
    for (auto _ : state) {
        renderLed(image, text, 0, showUnlit, schemeColors);
        benchmark::DoNotOptimize(image.pixels.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_RenderResult)->ArgName("showUnlit")->Arg(0)->Arg(1);

// A text far longer than the readout, centred: only the visible cells cost anything.
void BM_RenderHugeTextCentred(benchmark::State& state)
{
    PixelImage image;
    image.resize(285, 20);
    const std::string text(static_cast<std::size_t>(state.range(0)), '8');
    for (auto _ : state) {
        renderLed(image, text, 2, false, schemeColors);
        benchmark::DoNotOptimize(image.pixels.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_RenderHugeTextCentred)->Arg(23)->Arg(100000);

} // namespace

BENCHMARK_MAIN();
