#include "TMatrixValue.h"

#include "HandleTable.h"

#include <algorithm>

namespace flowkit {

namespace {

HandleTable<const TMatrixValue>& matrices()
{
    static HandleTable<const TMatrixValue> table;
    return table;
}

} // namespace

TMatrixValue::TMatrixValue(std::int32_t rows, std::int32_t columns)
    : rows_(std::max(rows, 0)), columns_(std::max(columns, 0)),
      items_(static_cast<std::size_t>(rows_) * static_cast<std::size_t>(columns_)),
      handle_(matrices().add(this))
{
}

TMatrixValue::~TMatrixValue()
{
    matrices().remove(handle_);
}

bool TMatrixValue::contains(std::int32_t row, std::int32_t column) const
{
    return row >= 0 && row < rows_ && column >= 0 && column < columns_;
}

TData TMatrixValue::item(std::int32_t row, std::int32_t column) const
{
    if (!contains(row, column))
        return TData{};
    return items_[static_cast<std::size_t>(row) * static_cast<std::size_t>(columns_) +
                  static_cast<std::size_t>(column)];
}

void TMatrixValue::setItem(std::int32_t row, std::int32_t column, const TData& value)
{
    if (contains(row, column))
        items_[static_cast<std::size_t>(row) * static_cast<std::size_t>(columns_) +
               static_cast<std::size_t>(column)] = value;
}

const TMatrixValue* TMatrixValue::find(std::int32_t handle)
{
    return matrices().find(handle);
}

void makeMatrixRef(TData& d, const TMatrixValue& matrix)
{
    d.kind = kindMatrix;
    d.intValue = matrix.handle();
    d.pendingEvent = nullptr;
    d.next = nullptr;
}

} // namespace flowkit
