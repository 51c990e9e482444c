/*
 * Gives an array of values a reference that records can carry, and reads single items by a rounded
 * index.
 */
#include "core/TArrayValue.h"

#include "core/Extended.h"

#include <utility>

namespace flowkit {

TArrayValue::TArrayValue() = default;

TArrayValue::TArrayValue(std::vector<TData> values) : TArrayValue()
{
    items = std::move(values);
}

bool TArrayValue::readItem(const TData& index, TData& item) const
{
    bool ok = false;
    const std::int64_t i = roundToInt64(toReal(index), ok);
    // Tested after rounding: 2.5 reads item 2, 3.5 item 4 and -0.5 item 0.
    if (!ok || i < 0 || static_cast<std::uint64_t>(i) >= items.size())
        return false;
    item = items[static_cast<std::size_t>(i)];
    return true;
}

void makeArrayRef(TData& d, const TArrayValue& array)
{
    makeReference(d, kindArray, array.handle());
}

} // namespace flowkit
