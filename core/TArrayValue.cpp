#include "TArrayValue.h"

#include "Extended.h"
#include "HandleTable.h"

#include <utility>

namespace flowkit {

namespace {

HandleTable<const TArrayValue>& arrays()
{
    static HandleTable<const TArrayValue> table;
    return table;
}

} // namespace

TArrayValue::TArrayValue() : handle_(arrays().add(this)) {}

TArrayValue::TArrayValue(std::vector<TData> values) : TArrayValue()
{
    items = std::move(values);
}

TArrayValue::~TArrayValue()
{
    arrays().remove(handle_);
}

bool TArrayValue::readItem(const TData& index, TData& item) const
{
    bool ok = false;
    const std::int64_t i = roundToInt64(toReal(index), ok);
    if (!ok || i < 0 || static_cast<std::uint64_t>(i) >= items.size())
        return false;
    item = items[static_cast<std::size_t>(i)];
    return true;
}

const TArrayValue* TArrayValue::find(std::int32_t handle)
{
    return arrays().find(handle);
}

void makeArrayRef(TData& d, const TArrayValue& array)
{
    d.kind = kindArray;
    d.intValue = array.handle();
    d.pendingEvent = nullptr;
    d.next = nullptr;
}

} // namespace flowkit
