// Rendering of the LED readout into the conversion scheme's 285 × 20 image, against a peer:
// a renderer that decides every pixel on its own by testing which cell and which segment
// contains it. The peer is written from the same shape rules but independently of the
// span-filling renderer; both must give the same image, which is checked before measuring.
#include "led/LedRenderer.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

using namespace flowkit;

namespace {

const LedColors schemeColors{rgbColor(0, 0, 0), rgbColor(0, 255, 0), rgbColor(0, 128, 0)};
const std::string resultText = "0.000000499999999502977"; // the result for an entry of 20

bool within(long long v, long long lo, long long hi)
{
    return lo <= v && v <= hi;
}

// Which parts (ledPattern bits) cover the pixel in column c (0 .. w) and row y of a cell.
std::uint16_t partsAt(long long c, long long y, long long w, long long h)
{
    const long long d = w / 10;
    const long long t = w / 7;
    const long long m = h / 2;
    std::uint16_t parts = 0;
    auto hBar = [&](long long k) { return within(k, 0, d) && within(c, 1 + k, w - 1 - k); };
    auto vBar = [&](long long col, long long y0, long long y1) {
        return within(col, 0, t) && within(y, y0 + 1 + col, y1 - 1 - col);
    };
    if (hBar(y)) {
        parts |= ledTop;
    }
    if (hBar(m - 1 - y) || hBar(y - m)) {
        parts |= ledMiddle;
    }
    if (hBar(h - 1 - y)) {
        parts |= ledBottom;
    }
    if (vBar(c, 0, m - 1)) {
        parts |= ledUpperLeft;
    }
    if (vBar(c, m, h - 1)) {
        parts |= ledLowerLeft;
    }
    if (vBar(w - c, 0, m - 1)) {
        parts |= ledUpperRight;
    }
    if (vBar(w - c, m, h - 1)) {
        parts |= ledLowerRight;
    }
    if (within(c, w - 2 * t, w) && within(y, h - 3 * d, h - d)) {
        parts |= ledPoint;
    }
    if (within(c, w / 2 - d, w / 2 + d) &&
        (within(y, h / 4 - d, h / 4 + d) || within(y, h - 1 - h / 4 - d, h - 1 - h / 4 + d))) {
        parts |= ledColon;
    }
    return parts;
}

// The peer: every pixel on its own. Only for alignment 0 and texts that fit in memory.
void renderPixelByPixel(PixelImage& image, const std::string& text, bool showUnlit)
{
    const long long w = image.height * 6LL / 10;
    const long long p = w + 3;
    const std::uint32_t back = 0xFF000000u | colorToRgb(schemeColors.back);
    const std::uint32_t lit = 0xFF000000u | colorToRgb(schemeColors.lit);
    const std::uint32_t unlit = 0xFF000000u | colorToRgb(schemeColors.unlit);
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const long long cell = x / p;
            const long long c = x % p;
            std::uint32_t color = back;
            if (cell < static_cast<long long>(text.size()) && c <= w) {
                const std::uint16_t parts = partsAt(c, y, w, image.height);
                const auto ch = static_cast<unsigned char>(text[static_cast<std::size_t>(cell)]);
                if (parts & ledPattern(ch)) {
                    color = lit;
                } else if (showUnlit && (parts & ledAllSegments)) {
                    color = unlit;
                }
            }
            image.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width) +
                         static_cast<std::size_t>(x)] = color;
        }
    }
}

// Stops the run if the two renderers disagree anywhere, for any height.
void checkPeerAgrees()
{
    const std::string texts[] = {resultText, "0123456789-_.,:E+ 8", "8:8.8"};
    for (int h = 0; h <= 64; ++h) {
        for (const std::string& text : texts) {
            for (bool showUnlit : {false, true}) {
                PixelImage ours;
                PixelImage peer;
                ours.resize(285, h);
                peer.resize(285, h);
                renderLed(ours, text, 0, showUnlit, schemeColors);
                renderPixelByPixel(peer, text, showUnlit);
                if (ours.pixels != peer.pixels) {
                    std::fprintf(stderr, "led_bench: the renderers differ for height %d, \"%s\"\n",
                                 h, text.c_str());
                    std::exit(1);
                }
            }
        }
    }
}

template <typename F> double nanosecondsPerRun(F render, int runs)
{
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < runs; ++i) {
        render();
    }
    const std::chrono::duration<double, std::nano> elapsed =
        std::chrono::steady_clock::now() - start;
    return elapsed.count() / runs;
}

// The readout's 23-character result. The counter "peer/ours" is how many times longer the
// pixel-by-pixel peer takes for the same image, measured in the same run.
void BM_RenderResult(benchmark::State& state)
{
    PixelImage image;
    image.resize(285, 20);
    const bool showUnlit = state.range(0) != 0;
    for (auto _ : state) {
        renderLed(image, resultText, 0, showUnlit, schemeColors);
        benchmark::DoNotOptimize(image.pixels.data());
        benchmark::ClobberMemory();
    }
    constexpr int runs = 2000;
    const double ours = nanosecondsPerRun(
        [&] {
            renderLed(image, resultText, 0, showUnlit, schemeColors);
            benchmark::DoNotOptimize(image.pixels.data());
        },
        runs);
    const double peer = nanosecondsPerRun(
        [&] {
            renderPixelByPixel(image, resultText, showUnlit);
            benchmark::DoNotOptimize(image.pixels.data());
        },
        runs);
    state.counters["peer/ours"] = peer / ours;
}
BENCHMARK(BM_RenderResult)->ArgName("showUnlit")->Arg(0)->Arg(1);

void BM_PeerPixelByPixel(benchmark::State& state)
{
    PixelImage image;
    image.resize(285, 20);
    for (auto _ : state) {
        renderPixelByPixel(image, resultText, false);
        benchmark::DoNotOptimize(image.pixels.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_PeerPixelByPixel);

// A text far longer than the readout, centred: only the visible cells cost anything, so
// 100,000 characters take as long as 23.
void BM_RenderLongTextCentred(benchmark::State& state)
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
BENCHMARK(BM_RenderLongTextCentred)->Arg(23)->Arg(100000);

} // namespace

int main(int argc, char** argv)
{
    checkPeerAgrees();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
