// A running total of the energies of many lines (squares of values, 10^(L/10) of levels,
// fourth powers of dose values), each alone or times a duration, for the sums, means,
// Leq, A(8) and VDV totals of a whole input. Totals of parts of the input merge.
#pragma once

#include "levels/WideReal.h"

namespace levels {

struct EnergyTotal
{
    WideReal energy;   // the sum of the energies, each times its duration where there is one
    WideReal duration; // the sum of the durations
    unsigned long long count = 0;

    void add(WideReal e)
    {
        energy = energy + e;
        ++count;
    }
    void add(WideReal e, WideReal hours)
    {
        energy = energy + e * hours;
        duration = duration + hours;
        ++count;
    }
    void merge(const EnergyTotal& other)
    {
        energy = energy + other.energy;
        duration = duration + other.duration;
        count += other.count;
    }
};

} // namespace levels
