#include "levels/Weighting.h"

#include "levels/DecimalReading.h"
#include "levels/LevelMath.h"

#include <array>

namespace levels {

namespace {

// A corner frequency as the standard writes it: a number of hertz, an angular frequency
// (ω in rad/s, for 100/(2π) Hz), a time constant (τ in s, for 1/(0.028·2π) Hz), a power of
// ten of hertz (10^0.8 Hz), or none (∞).
struct Corner
{
    enum Kind
    {
        none,
        hertz,
        radians,
        timeConstant,
        powerOfTen,
    };
    Kind kind = none;
    const char* number = nullptr;
};

struct Parameters
{
    Corner f1, f2, f3, f4;
    const char* q4;
    Corner f5;
    const char* q5;
    Corner f6;
    const char* q6;
    const char* gain;
};

constexpr Corner hz(const char* n)
{
    return {Corner::hertz, n};
}
constexpr Corner rad(const char* n)
{
    return {Corner::radians, n};
}
constexpr Corner tau(const char* n)
{
    return {Corner::timeConstant, n};
}
constexpr Corner ten(const char* n)
{
    return {Corner::powerOfTen, n};
}
constexpr Corner none{};

constexpr std::array<Weighting, 9> named{{
    {"Wb", "whole body, vertical (BS 6841; ISO 2631-4 rail)"},
    {"Wc", "whole body, seat back x"},
    {"Wd", "whole body, horizontal x, y (ISO 2631-1)"},
    {"We", "whole body, rotational"},
    {"Wf", "motion sickness, vertical"},
    {"Wh", "hand-arm, all directions (ISO 5349-1)"},
    {"Wj", "whole body, recumbent, head vertical"},
    {"Wk", "whole body, vertical z (ISO 2631-1)"},
    {"Wm", "whole body in buildings (ISO 2631-2)"},
}};

// ISO 8041-1:2017 Table 3, in the order of `named`.
constexpr std::array<Parameters, 9> parameters{{
    {hz("0.4"), hz("100"), hz("16"), hz("16"), "0.55", hz("2.5"), "0.9", hz("4"), "0.95", "1.024"},
    {hz("0.4"), hz("100"), hz("8"), hz("8"), "0.63", none, nullptr, none, nullptr, "1"},
    {hz("0.4"), hz("100"), hz("2"), hz("2"), "0.63", none, nullptr, none, nullptr, "1"},
    {hz("0.4"), hz("100"), hz("1"), hz("1"), "0.63", none, nullptr, none, nullptr, "1"},
    {hz("0.08"), hz("0.63"), none, hz("0.25"), "0.86", hz("0.0625"), "0.80", hz("0.10"), "0.80",
     "1"},
    {ten("0.8"), ten("3.1"), rad("100"), rad("100"), "0.64", none, nullptr, none, nullptr, "1"},
    {hz("0.4"), hz("100"), none, none, nullptr, hz("3.75"), "0.91", hz("5.32"), "0.91", "1"},
    {hz("0.4"), hz("100"), hz("12.5"), hz("12.5"), "0.63", hz("2.37"), "0.91", hz("3.35"), "0.91",
     "1"},
    {ten("-0.1"), hz("100"), tau("0.028"), tau("0.028"), "0.5", none, nullptr, none, nullptr, "1"},
}};

constexpr WideReal one{Extended(1), Extended(0)};

WideReal decimal(const char* text)
{
    WideReal x;
    (void)readWholeDecimal(text, '.', x);
    return x;
}

// f / fc = f * (1 / fc): the reciprocal of the corner frequency.
WideReal perCorner(const Corner& corner)
{
    switch (corner.kind) {
    case Corner::none:
        break;
    case Corner::hertz:
        return one / decimal(corner.number);
    case Corner::radians:
        return wide::twoPi / decimal(corner.number);
    case Corner::timeConstant:
        return wide::twoPi * decimal(corner.number);
    case Corner::powerOfTen: // 10^-x = 10^(-20x / 20)
        return timesLevel(one, decimal(corner.number) * Extended(-20));
    }
    return {};
}

// |1 + s/(Q ωc) + s²/ωc²|² with u = f / fc: (1 - u²)² + u² / Q².
WideReal resonance(WideReal u, WideReal q)
{
    const WideReal u2 = u * u;
    const WideReal d = one + -u2;
    return d * d + u2 / (q * q);
}

} // namespace

std::span<const Weighting> weightings()
{
    return named;
}

const Weighting* findWeighting(std::string_view name)
{
    for (const Weighting& w : named)
        if (name.size() == 2 && (name[0] | 0x20) == 'w' && (name[1] | 0x20) == w.name[1])
            return &w;
    return nullptr;
}

std::string knownWeightings()
{
    std::string list;
    for (const Weighting& w : named) {
        list += list.empty() ? "" : " ";
        list += w.name;
    }
    return list;
}

namespace {

// A weighting's parameters read once: the reciprocals of its corners, its Q and its gain.
struct Prepared
{
    WideReal per1, per2, per3, per4, q4, per5, q5, per6, q6, gain, stepGain;
    bool transition = false, transitionZero = false, step = false;
};

Prepared prepare(const Parameters& p)
{
    Prepared w;
    w.per1 = perCorner(p.f1);
    w.per2 = perCorner(p.f2);
    w.gain = decimal(p.gain);
    w.transition = p.f4.kind != Corner::none;
    if (w.transition) {
        w.transitionZero = p.f3.kind != Corner::none;
        if (w.transitionZero)
            w.per3 = perCorner(p.f3);
        w.per4 = perCorner(p.f4);
        w.q4 = decimal(p.q4);
    }
    w.step = p.f5.kind != Corner::none;
    if (w.step) {
        w.per5 = perCorner(p.f5);
        w.per6 = perCorner(p.f6);
        w.q5 = decimal(p.q5);
        w.q6 = decimal(p.q6);
        const WideReal ratio = w.per6 / w.per5; // f5 / f6
        w.stepGain = (ratio * ratio) * (ratio * ratio);
    }
    return w;
}

} // namespace

// The squared magnitudes of the four factors multiply: each is a real function of f / fc,
// in which 2 pi cancels (ω / ωc = f / fc) except for corners given as ω.
WideReal weightingFactor(const Weighting& weighting, WideReal frequency)
{
    static const std::array<Prepared, 9> prepared = [] {
        std::array<Prepared, 9> table;
        for (std::size_t i = 0; i < table.size(); ++i)
            table[i] = prepare(parameters[i]);
        return table;
    }();
    const Prepared& p = prepared[static_cast<std::size_t>(&weighting - named.data())];
    // Band limits, Q = 1/sqrt(2): x⁴ / (1 + x⁴) and 1 / (1 + y⁴).
    const WideReal x = frequency * p.per1;
    const WideReal x4 = (x * x) * (x * x);
    const WideReal y = frequency * p.per2;
    const WideReal y4 = (y * y) * (y * y);
    WideReal numerator = x4;
    WideReal denominator = (one + x4) * (one + y4);
    if (p.transition) {
        if (p.transitionZero) {
            const WideReal v = frequency * p.per3;
            numerator = numerator * (one + v * v);
        }
        denominator = denominator * resonance(frequency * p.per4, p.q4);
    }
    if (p.step) { // the upward step, times (f5 / f6)^4
        numerator = numerator * resonance(frequency * p.per5, p.q5) * p.stepGain;
        denominator = denominator * resonance(frequency * p.per6, p.q6);
    }
    return squareRoot(numerator / denominator) * p.gain;
}

} // namespace levels
