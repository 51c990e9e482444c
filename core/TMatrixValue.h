// A two-dimensional array of values that a data provider hands out by reference: a TData of
// kind `kindMatrix` carries the matrix's reference in `intValue`. The formula engine reads
// one item of it for '%N[i, j]'.
#pragma once

#include "core/HandleTable.h"
#include "core/TData.h"

#include <cstdint>
#include <vector>

namespace flowkit {

class TMatrixValue : public HandleOwner<TMatrixValue>
{
public:
    // A matrix of `rows` x `columns` empty items (a negative size counts as 0).
    TMatrixValue(std::int32_t rows, std::int32_t columns);

    std::int32_t rows() const { return rows_; }
    std::int32_t columns() const { return columns_; }

    // The item at (row, column), both from 0; of kind `kindEmpty` when there is none.
    TData item(std::int32_t row, std::int32_t column) const;
    // Stores `value` at (row, column); a place outside the matrix is ignored.
    void setItem(std::int32_t row, std::int32_t column, const TData& value);

private:
    bool contains(std::int32_t row, std::int32_t column) const;

    std::int32_t rows_;
    std::int32_t columns_;
    std::vector<TData> items_; // row by row
};

// d := a reference to `matrix` (kind `kindMatrix`, the reference in `intValue`).
void makeMatrixRef(TData& d, const TMatrixValue& matrix);

} // namespace flowkit
