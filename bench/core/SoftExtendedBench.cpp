// Each operation of the software extended arithmetic beside the x87 instruction it stands
// for, on the same arguments in the same run: per call with each call waiting for the last
// (as the steps of a conversion wait for each other), in ns. The arguments are those the
// conversion of levels gives F2XM1 (the fraction of x log2 e, in [0, 1)) and the pairs of
// the formula benchmarks give the others.
#include "core/SoftFunctions.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <random>
#include <vector>

using flowkit::SoftExtended;

namespace {

using Hard = long double;

std::vector<Hard> arguments(double low, double high)
{
    std::mt19937_64 random(7);
    std::uniform_real_distribution<double> pick(low, high);
    std::vector<Hard> values(4096);
    for (Hard& v : values)
        v = pick(random);
    return values;
}

SoftExtended soft(Hard h)
{
    SoftExtended x;
    std::memcpy(&x.significand, &h, 8);
    std::memcpy(&x.signAndExponent, reinterpret_cast<const char*>(&h) + 8, 2);
    return x;
}

// The argument takes a part of the last result too small to change it, so that each call
// waits for the last.
template <typename Real, typename Function>
void chained(benchmark::State& state, double low, double high, Function function)
{
    std::vector<Real> values;
    for (Hard v : arguments(low, high)) {
        if constexpr (std::is_same_v<Real, Hard>)
            values.push_back(v);
        else
            values.push_back(soft(v));
    }
    const Real tiny = Real(0x1p-80);
    Real last = Real(0.0);
    for (auto _ : state)
        for (const Real& v : values)
            last = function(v + last * tiny);
    benchmark::DoNotOptimize(last);
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * values.size()));
}

Hard hardF2xm1(Hard x)
{
    Hard r;
    __asm__("f2xm1" : "=t"(r) : "0"(x));
    return r;
}
Hard hardFyl2x(Hard y, Hard x)
{
    Hard r;
    __asm__("fyl2x" : "=t"(r) : "0"(x), "u"(y) : "st(1)");
    return r;
}
Hard hardFsin(Hard x)
{
    Hard r;
    __asm__("fsin" : "=t"(r) : "0"(x));
    return r;
}
Hard hardFpatan(Hard y, Hard x)
{
    Hard r;
    __asm__("fpatan" : "=t"(r) : "0"(x), "u"(y) : "st(1)");
    return r;
}
Hard hardFsqrt(Hard x)
{
    Hard r;
    __asm__("fsqrt" : "=t"(r) : "0"(x));
    return r;
}

#define PAIR(name, low, high, x87, ours)                                                           \
    void x87_##name(benchmark::State& state)                                                       \
    {                                                                                              \
        chained<Hard>(state, low, high, x87);                                                      \
    }                                                                                              \
    void soft_##name(benchmark::State& state)                                                      \
    {                                                                                              \
        chained<SoftExtended>(state, low, high, ours);                                             \
    }                                                                                              \
    BENCHMARK(x87_##name);                                                                         \
    BENCHMARK(soft_##name)

// The chain alone (one multiplication and one addition a call), to take off the others.
PAIR(
    chain, 1, 2, [](Hard x) { return x; }, [](SoftExtended x) { return x; });
PAIR(
    multiply, 1, 2, [](Hard x) { return x * 1.0000001L; },
    [](SoftExtended x) { return x * SoftExtended(1.0000001); });
PAIR(
    add, 1, 2, [](Hard x) { return x + 0.5L; },
    [](SoftExtended x) { return x + SoftExtended(0.5); });
PAIR(
    divide, 1, 2, [](Hard x) { return 3.0L / x; },
    [](SoftExtended x) { return SoftExtended(3) / x; });
PAIR(fsqrt, 1, 1000, hardFsqrt, [](SoftExtended x) { return sqrt(x); });
PAIR(
    toDouble, 1, 1000, [](Hard x) { return static_cast<Hard>(static_cast<double>(x)); },
    [](SoftExtended x) { return SoftExtended(static_cast<double>(x)); });
PAIR(f2xm1, 0, 1, hardF2xm1, flowkit::soft::twoToXMinus1);
PAIR(
    fyl2x, 1, 1000, [](Hard x) { return hardFyl2x(1.0L, x); },
    [](SoftExtended x) { return flowkit::soft::yLog2X(SoftExtended(1), x); });
PAIR(fsin, 0, 1000, hardFsin, flowkit::soft::sine);
PAIR(
    fpatan, -10, 10, [](Hard x) { return hardFpatan(x, 1.0L); },
    [](SoftExtended x) { return flowkit::soft::arcTangent(x, SoftExtended(1)); });

} // namespace

BENCHMARK_MAIN();
