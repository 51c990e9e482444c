/*
 * Keeps a grid of values row by row in one vector, with each access checked against both sizes
 * first.
 */
#include "core/TMatrixValue.h"

#include <algorithm>

namespace flowkit {

TMatrixValue::TMatrixValue(std::int32_t rows, std::int32_t columns)
    : rows_(std::max(rows, 0)), columns_(std::max(columns, 0)),
      items_(static_cast<std::size_t>(rows_) * static_cast<std::size_t>(columns_))
{
}

bool TMatrixValue::contains(std::int32_t row, std::int32_t column) const
{
    // The column is checked on its own: in a matrix of 4 columns, (0, 4) would otherwise land on
    // (1, 0).
    return row >= 0 && row < rows_ && column >= 0 && column < columns_;
}

TData TMatrixValue::item(std::int32_t row, std::int32_t column) const
{
    if (!contains(row, column))
        return TData{};
    // With 4 columns, (2, 1) is item 2 * 4 + 1 = 9.
    return items_[static_cast<std::size_t>(row) * static_cast<std::size_t>(columns_) +
                  static_cast<std::size_t>(column)];
}

void TMatrixValue::setItem(std::int32_t row, std::int32_t column, const TData& value)
{
    if (contains(row, column))
        items_[static_cast<std::size_t>(row) * static_cast<std::size_t>(columns_) +
               static_cast<std::size_t>(column)] = value;
}

void makeMatrixRef(TData& d, const TMatrixValue& matrix)
{
    makeReference(d, kindMatrix, matrix.handle());
}

} // namespace flowkit
