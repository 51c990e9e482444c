// The grammar's mode that writes the compiled program (FormulaProgram.h). Internal to the
// formula engine.
#pragma once

#include "core/Extended.h"
#include "expr/ErrorCode.h"
#include "expr/Functions.h"
#include "expr/Instruction.h"
#include "expr/Operations.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace flowkit {

// The grammar's mode that writes the program. Each operation goes in where the one-pass
// reading would compute it, with the lexer's position at that moment. Operations on
// constants alone are computed here, by the same shared functions the program would call,
// and only when they succeed: the folded value is the one the program would compute, and
// an operation that fails stays in the program to fail at its own position.
class ProgramCompiler
{
public:
    // Where the code of a value begins.
    struct Slot
    {
        std::size_t start = 0;
    };
    using Value = Slot;
    using Reference = Slot;
    // After a failed power the one-pass reading goes on into a following "^" operand
    // (reading arguments and maybe replacing the error code); the program leaves that to it.
    static constexpr bool chainsPowers = false;

    ProgramCompiler(std::vector<Instruction>& code, Extended angleFactor)
        : code_(code), angleFactor_(angleFactor)
    {
    }

    std::int16_t number(double x, Slot& value, std::int16_t position)
    {
        value.start = code_.size();
        if (!std::isfinite(x)) {
            // '1e99999': the program fails here. A placeholder keeps the stack's shape for
            // the operations written after it, which never run.
            emit({OpCode::fail, BinaryOp::add, position, static_cast<std::uint32_t>(errCalc)});
            push(0.0);
            return errNone;
        }
        push(x);
        return errNone;
    }
    void constant(double x, Slot& value)
    {
        value.start = code_.size();
        push(x);
    }
    std::int16_t lastResult(Slot& value, std::int16_t position)
    {
        value.start = code_.size();
        emit({OpCode::last, BinaryOp::add, position});
        grow(1);
        return errNone;
    }
    std::int16_t plain(std::size_t i, Slot& value, std::int16_t position)
    {
        value.start = code_.size();
        emitArgument(OpCode::plain, i, position);
        grow(1);
        return errNone;
    }
    // The array is asked for together with its item (nothing the program does lies
    // between the two, and a missing "]" is a syntax error, which the program never sees).
    std::int16_t askArray(std::size_t, Slot&, std::int16_t) { return errNone; }
    std::int16_t arrayItem(std::size_t i, Slot&, Slot first, Slot& value, std::int16_t position)
    {
        value.start = first.start;
        emitArgument(OpCode::arrayItem, i, position);
        return errNone;
    }
    std::int16_t askMatrix(std::size_t i, Slot&, std::int16_t position)
    {
        emitArgument(OpCode::askMatrix, i, position);
        matrices_ = std::max(matrices_, ++matrixDepth_);
        return errNone;
    }
    std::int16_t matrixItem(Slot, Slot first, Slot& value, std::int16_t position)
    {
        value.start = first.start;
        emit({OpCode::matrixItem, BinaryOp::add, position});
        --matrixDepth_;
        grow(-1);
        return errNone;
    }
    std::int16_t parameter(std::size_t i, Slot x, Slot& value, std::int16_t position)
    {
        value.start = x.start;
        emitArgument(OpCode::parameter, i, position);
        return errNone;
    }
    std::int16_t binary(BinaryOp op, Slot& left, Slot right, std::int16_t position)
    {
        if (constants(2)) {
            double l = top(1);
            if (combine(op, l, top(0)) == errNone)
                return fold(2, l);
        }
        Instruction in{OpCode::binary, op, position};
        if (lone(left, right.start)) {
            // A constant left operand goes into the operation: nothing that runs between
            // its push and the operation can see it.
            in.op = OpCode::binaryConstantLeft;
            in.constant = code_[left.start].constant;
            code_.erase(code_.begin() + static_cast<std::ptrdiff_t>(left.start));
        } else if (lone(right, code_.size())) {
            in.op = OpCode::binaryConstantRight;
            in.constant = code_.back().constant;
            code_.pop_back();
        }
        in.op = arithmeticCode(op, in.op);
        emit(in);
        grow(-1);
        return errNone;
    }
    void negate(Slot&)
    {
        if (constants(1))
            code_.back().constant = -code_.back().constant;
        else
            emit({OpCode::negate});
    }
    std::int16_t power(Slot&, Slot exponent, std::int16_t position)
    {
        if (constants(2)) {
            double base = top(1);
            if (flowkit::power(base, top(0)) == errNone)
                return fold(2, base);
        }
        Instruction in{OpCode::power, BinaryOp::add, position};
        if (lone(exponent, code_.size())) {
            in.op = OpCode::powerConstant;
            in.constant = code_.back().constant;
            code_.pop_back();
            if (isSmallWholeExponent(in.constant)) {
                in.op = OpCode::powerWhole;
                in.index = static_cast<std::uint32_t>(static_cast<std::int32_t>(in.constant));
            }
        }
        emit(in);
        grow(-1);
        return errNone;
    }
    void pick(const FunctionEntry& f, Slot&, Slot)
    {
        if (constants(2)) {
            const double kept = top(1);
            const double y = top(0);
            fold(2, f.replaces(kept, y) ? y : kept);
            return;
        }
        Instruction in{OpCode::pick};
        in.function = &f;
        emit(in);
        grow(-1);
    }
    std::int16_t call(const FunctionEntry& f, Slot&, Slot, std::int16_t position)
    {
        const bool two = f.form == ArgumentForm::two || f.form == ArgumentForm::optionalStep;
        const int values = two ? 2 : 1;
        if (constants(values)) {
            double result = 0.0;
            const double x = top(values - 1);
            const double y = two ? top(0) : 0.0;
            if (callFunction(f, x, y, angleFactor_, result) == errNone)
                return fold(values, result);
        }
        Instruction in{two ? OpCode::callTwo : OpCode::call, BinaryOp::add, position};
        in.function = &f;
        emit(in);
        grow(1 - values);
        return errNone;
    }

    int deepest = 0;
    int matrices_ = 0;
    std::int32_t highest = 0;

private:
    // The operation of its own for an operator of arithmetic, or `form` (binary,
    // binaryConstantLeft or binaryConstantRight) for the others. Addition and
    // multiplication commute exactly, so a constant on the left goes to the right.
    static OpCode arithmeticCode(BinaryOp op, OpCode form)
    {
        const bool left = form == OpCode::binaryConstantLeft;
        const bool right = form == OpCode::binaryConstantRight;
        switch (op) {
        case BinaryOp::add:
            return left || right ? OpCode::addConstant : OpCode::add;
        case BinaryOp::multiply:
            return left || right ? OpCode::multiplyConstant : OpCode::multiply;
        case BinaryOp::subtract:
            return left ? OpCode::subtractFromConstant
                        : (right ? OpCode::subtractConstant : OpCode::subtract);
        case BinaryOp::divide:
            return left ? OpCode::divideConstantBy
                        : (right ? OpCode::divideByConstant : OpCode::divide);
        default:
            return form;
        }
    }
    void emit(const Instruction& in) { code_.push_back(in); }
    void grow(int n)
    {
        depth_ += n;
        deepest = std::max(deepest, depth_);
    }
    void push(double x)
    {
        Instruction in{OpCode::push};
        in.constant = x;
        emit(in);
        grow(1);
    }
    void emitArgument(OpCode op, std::size_t i, std::int16_t position)
    {
        emit({op, BinaryOp::add, position, static_cast<std::uint32_t>(i)});
        highest = std::max(highest, static_cast<std::int32_t>(i + 1));
    }
    // Whether the code of a value, from its start up to `end`, is one constant.
    bool lone(const Slot& value, std::size_t end) const
    {
        return end == value.start + 1 && code_[value.start].op == OpCode::push;
    }
    // Whether the last n operations are constants (then they are the top n values).
    bool constants(int n) const
    {
        if (code_.size() < static_cast<std::size_t>(n))
            return false;
        for (int k = 1; k <= n; ++k)
            if (code_[code_.size() - static_cast<std::size_t>(k)].op != OpCode::push)
                return false;
        return true;
    }
    // The constant k places below the top.
    double top(int k) const
    {
        return code_[code_.size() - 1 - static_cast<std::size_t>(k)].constant;
    }
    // Replaces the last n constants by the one value.
    std::int16_t fold(int n, double value)
    {
        code_.resize(code_.size() - static_cast<std::size_t>(n) + 1);
        code_.back().constant = value;
        depth_ -= n - 1;
        return errNone;
    }

    std::vector<Instruction>& code_;
    Extended angleFactor_;
    int depth_ = 0;
    int matrixDepth_ = 0;
};

} // namespace flowkit
