// The comparator's test: whether a value stands in a relation to another. The comparator
// component (TKIf_else) makes it on the values of its two data inputs; the entry
// conversion of the command-line tool makes the same test on the entry and the threshold.
#pragma once

#include "core/TData.h"

#include <cstdint>

namespace flowkit {

// compareValues: the kind of `left` chooses the mode and `right` is converted to it.
inline bool comparatorHolds(const TData& left, const TData& right, std::uint8_t relation)
{
    return compareValues(left, right, relation);
}

// The same for two reals, each held in a record of kind kindReal.
inline bool comparatorHolds(double left, double right, std::uint8_t relation)
{
    TData a;
    TData b;
    makeReal(a, left);
    makeReal(b, right);
    return comparatorHolds(a, b, relation);
}

} // namespace flowkit
