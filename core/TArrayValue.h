// A one-dimensional array of values that a data provider hands out by reference: a TData of
// kind `kindArray` carries the array's reference in `intValue`. The formula engine reads one
// item of it for '%N[i]'.
#pragma once

#include "core/HandleTable.h"
#include "core/TData.h"

#include <cstdint>
#include <vector>

namespace flowkit {

class TArrayValue : public HandleOwner<TArrayValue>
{
public:
    TArrayValue();
    explicit TArrayValue(std::vector<TData> items);

    // The items, indexed from 0.
    std::vector<TData> items;

    // Reads the item at `index`: the index is read as a real and rounded to the nearest
    // integer, ties to even. False, and `item` untouched, when there is no such item.
    bool readItem(const TData& index, TData& item) const;
};

// d := a reference to `array` (kind `kindArray`, the reference in `intValue`).
void makeArrayRef(TData& d, const TArrayValue& array);

} // namespace flowkit
