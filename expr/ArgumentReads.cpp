#include "expr/ArgumentReads.h"

#include "core/Extended.h"
#include "core/TArrayValue.h"
#include "core/TMatrixValue.h"
#include "expr/ErrorCode.h"
#include "expr/Operations.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace flowkit {

namespace {

// The text a provider passes on an error with: an empty record with this text, the code in
// its intValue.
constexpr std::string_view passedOnError = "MathEval Exception";

// Rounds a matrix index to the nearest integer, ties to even, and takes the low 32 bits of
// the 64-bit integer, as the processor's conversion does. False beyond the 64-bit range.
bool matrixIndex(double x, std::int32_t& index)
{
    bool ok = false;
    const std::int64_t wide = roundToInt64(x, ok);
    index = static_cast<std::int32_t>(static_cast<std::uint32_t>(wide));
    return ok;
}

} // namespace

std::int16_t readPlain(ArgumentSource& source, ArgumentCache& cache, std::size_t i, double& value)
{
    if (cache.pulled(i)) {
        value = cache.value(i);
        return errNone;
    }
    double x = 0.0;
    if (source.pullReal(i, x)) {
        if (const std::int16_t code = keepFinite(x, value); code != errNone)
            return code;
        cache.keep(i, value);
        return errNone;
    }
    const TData d = source.pull(i);
    if (d.kind == kindEmpty && d.strValue == passedOnError) {
        const auto code = static_cast<std::int16_t>(d.intValue);
        return code >= 0 ? code : errCalc;
    }
    if (const std::int16_t code = keepFinite(toReal(d), value); code != errNone)
        return code;
    cache.keep(i, value);
    return errNone;
}

std::int16_t askArray(ArgumentSource& source, std::size_t i, const TArrayValue*& array)
{
    TData reference;
    source.ask(i, reference);
    array = reference.kind == kindArray ? TArrayValue::find(reference.intValue) : nullptr;
    return array != nullptr ? errNone : errCalc;
}

std::int16_t readArrayItem(const TArrayValue& array, double index, double& value)
{
    TData at;
    makeReal(at, index);
    TData item;
    if (!array.readItem(at, item))
        return errCalc;
    return keepFinite(toReal(item), value);
}

std::int16_t askMatrix(ArgumentSource& source, std::size_t i, const TMatrixValue*& matrix)
{
    TData reference;
    source.ask(i, reference);
    matrix = reference.kind == kindMatrix ? TMatrixValue::find(reference.intValue) : nullptr;
    return matrix != nullptr ? errNone : errCalc;
}

std::int16_t readMatrixItem(const TMatrixValue& matrix, double row, double column, double& value)
{
    std::int32_t r = 0;
    std::int32_t c = 0;
    if (!matrixIndex(row, r) || !matrixIndex(column, c))
        return errCalc;
    const TData item = matrix.item(r, c);
    if (item.kind == kindEmpty)
        return errCalc;
    return keepFinite(toReal(item), value);
}

std::int16_t readParameter(ArgumentSource& source, std::size_t i, double x, double& value)
{
    TData answer;
    makeReal(answer, x);
    source.ask(i, answer); // unanswered: kindUnanswered, which reads as 0.0
    if (answer.kind == kindEmpty)
        return errCalc;
    return keepFinite(toReal(answer), value);
}

} // namespace flowkit
