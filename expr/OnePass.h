// The one-pass reading: the grammar's mode that computes every value as it is read, with
// the arguments pulled the first time the reading meets them. Internal to the engine.
#pragma once

#include "expr/ArgumentReads.h"
#include "expr/ErrorCode.h"
#include "expr/Functions.h"
#include "expr/Operations.h"

#include <cmath>
#include <cstdint>

namespace flowkit {

class OnePass
{
public:
    using Value = double;
    struct Reference
    {
        const TArrayValue* array = nullptr;
        const TMatrixValue* matrix = nullptr;
    };
    // After a failed power a following "^" still reads its operand.
    static constexpr bool chainsPowers = true;

    OnePass(ArgumentSource& source, ArgumentCache& cache, double lastResult, Extended angleFactor)
        : source_(source), cache_(cache), lastResult_(lastResult), angleFactor_(angleFactor)
    {
    }

    // Positions are the compiler's business; the one-pass reading stops where it stands.
    std::int16_t number(double x, double& value, std::int16_t) { return accept(x, value); }
    void constant(double x, double& value) { value = x; }
    std::int16_t lastResult(double& value, std::int16_t) { return accept(lastResult_, value); }
    std::int16_t plain(std::size_t i, double& value, std::int16_t)
    {
        return readPlain(source_, cache_, i, value);
    }
    std::int16_t askArray(std::size_t i, Reference& r, std::int16_t)
    {
        return flowkit::askArray(source_, i, r.array);
    }
    std::int16_t arrayItem(std::size_t, const Reference& r, double index, double& value,
                           std::int16_t)
    {
        return readArrayItem(*r.array, index, value);
    }
    std::int16_t askMatrix(std::size_t i, Reference& r, std::int16_t)
    {
        return flowkit::askMatrix(source_, i, r.matrix);
    }
    // value holds the column on entry.
    std::int16_t matrixItem(const Reference& r, double row, double& value, std::int16_t)
    {
        return readMatrixItem(*r.matrix, row, value, value);
    }
    std::int16_t parameter(std::size_t i, double x, double& value, std::int16_t)
    {
        return readParameter(source_, i, x, value);
    }
    std::int16_t binary(BinaryOp op, double& left, double right, std::int16_t)
    {
        return combine(op, left, right);
    }
    void negate(double& value) { value = -value; }
    std::int16_t power(double& base, double exponent, std::int16_t)
    {
        return flowkit::power(base, exponent);
    }
    void pick(const FunctionEntry& f, double& kept, double y)
    {
        if (f.replaces(kept, y))
            kept = y;
    }
    // value holds the first argument (for min and max the one kept) on entry.
    std::int16_t call(const FunctionEntry& f, double& value, double y, std::int16_t)
    {
        return callFunction(f, value, y, angleFactor_, value);
    }

private:
    static std::int16_t accept(double x, double& value)
    {
        if (!std::isfinite(x))
            return errCalc;
        value = x;
        return errNone;
    }

    ArgumentSource& source_;
    ArgumentCache& cache_;
    double lastResult_;
    Extended angleFactor_;
};

} // namespace flowkit
