// Reading the four forms of a numbered argument from an ArgumentSource, shared by the
// one-pass reading and the compiled program so that both ask the source the same things in the
// same order. Internal to the formula engine.
#pragma once

#include "expr/ArgumentCache.h"
#include "expr/ArgumentSource.h"

#include <cstdint>

namespace flowkit {

class TArrayValue;
class TMatrixValue;

// '%N': from the cache, or pulled. A provider's passed-on error ends the evaluation with its
// code (a negative one, which would read as success, as a calculation error).
std::int16_t readPlain(ArgumentSource& source, ArgumentCache& cache, std::size_t i, double& value);

// '%N[i]': asks argument i + 1 for its array; errCalc when it gives none.
std::int16_t askArray(ArgumentSource& source, std::size_t i, const TArrayValue*& array);
// The item at `index`; errCalc when the array has none.
std::int16_t readArrayItem(const TArrayValue& array, double index, double& value);

// '%N[i, j]': asks argument i + 1 for its matrix; errCalc when it gives none.
std::int16_t askMatrix(ArgumentSource& source, std::size_t i, const TMatrixValue*& matrix);
// The item at (row, column), both rounded to the nearest integer; errCalc when it is empty
// or an index cannot be rounded.
std::int16_t readMatrixItem(const TMatrixValue& matrix, double row, double column, double& value);

// '%N(x)': the provider's answer for x, through its link only; never cached.
std::int16_t readParameter(ArgumentSource& source, std::size_t i, double x, double& value);

} // namespace flowkit
