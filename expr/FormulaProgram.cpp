/*
 * Turns a formula's text into a flat list of stack-machine instructions and runs that list, so
 * repeated evaluations need not read the text again. Compiling drives the shared grammar with a
 * compiler that emits code and measures the stack depths; running walks the code once from front
 * to back, with no jumps. Operands sit on one stack and matrix pointers on a second, both members
 * sized at compile time, so one program cannot be run from inside its own run.
 */
#include "expr/FormulaProgram.h"

#include "expr/ArgumentReads.h"
#include "expr/ErrorCode.h"
#include "expr/Grammar.h"
#include "expr/ProgramCompiler.h"

#include <algorithm>
#include <cmath>

namespace flowkit {

std::unique_ptr<FormulaProgram> FormulaProgram::compile(std::string_view text,
                                                        std::int32_t argCount, Extended angleFactor)
{
    auto program = std::make_unique<FormulaProgram>();
    ProgramCompiler compiler(program->code, angleFactor);
    Grammar<ProgramCompiler> grammar(text, argCount, compiler);
    ProgramCompiler::Slot result;
    grammar.run(result);
    if (grammar.errorCode != errNone)
        return nullptr;
    program->highestArgument_ = compiler.highest;
    // run checks no bounds, so these sizes must cover the deepest use the compiler counted; the
    // minimum of 1 keeps a valid first place.
    program->stack_.resize(static_cast<std::size_t>(std::max(compiler.deepest, 1)));
    program->matrices_.resize(static_cast<std::size_t>(std::max(compiler.matrices_, 1)));
    return program;
}

std::int16_t FormulaProgram::run(ArgumentSource& source, ArgumentCache& cache, double lastResult,
                                 Extended angleFactor, double& value, std::int16_t& position)
{
    // sp[-1] is the top value. A case that ends in continue skips the error check below the
    // switch; one that ends in break goes through it.
    double* sp = stack_.data(); // the next free place
    const TMatrixValue** mp = matrices_.data();
    for (const Instruction& in : code) {
        std::int16_t e = errNone;
        switch (in.op) {
        case OpCode::push:
            *sp++ = in.constant;
            continue;
        case OpCode::fail:
            // Here index carries an error code, not an argument number; instructions before this
            // one have already run and asked their arguments.
            position = in.position;
            return static_cast<std::int16_t>(in.index);
        case OpCode::last:
            if (!std::isfinite(lastResult)) {
                e = errCalc;
                break;
            }
            *sp++ = lastResult;
            continue;
        case OpCode::plain:
            if (cache.pulled(in.index)) { // met before in this evaluation
                *sp++ = cache.value(in.index);
                continue;
            }
            e = readPlain(source, cache, in.index, *sp);
            ++sp;
            break;
        case OpCode::arrayItem: {
            const TArrayValue* array = nullptr;
            e = askArray(source, in.index, array);
            if (e == errNone)
                e = readArrayItem(*array, sp[-1], sp[-1]);
            break;
        }
        case OpCode::askMatrix:
            // The pointer waits on the second stack until matrixItem takes it, so index
            // instructions in between may ask for other matrices.
            e = askMatrix(source, in.index, *mp);
            ++mp;
            break;
        case OpCode::matrixItem: {
            --sp;
            --mp;
            // After both pops the row is at sp[-1] and the column at sp[0]; the item overwrites
            // the row.
            e = readMatrixItem(**mp, sp[-1], sp[0], sp[-1]);
            break;
        }
        case OpCode::parameter:
            e = readParameter(source, in.index, sp[-1], sp[-1]);
            break;
        case OpCode::negate:
            sp[-1] = -sp[-1];
            continue;
        case OpCode::binary:
            --sp;
            e = combine(in.binary, sp[-1], sp[0]);
            break;
        case OpCode::binaryConstantLeft: {
            // combine leaves its result in its left operand, so the constant is copied first to
            // keep the instruction unchanged for later runs.
            double left = in.constant;
            e = combine(in.binary, left, sp[-1]);
            sp[-1] = left;
            break;
        }
        case OpCode::binaryConstantRight:
            e = combine(in.binary, sp[-1], in.constant);
            break;
        case OpCode::add:
            --sp;
            arithmetic::add(sp[-1], sp[0], sp[-1]);
            e = finiteResult(sp[-1]);
            break;
        case OpCode::subtract:
            --sp;
            arithmetic::subtract(sp[-1], sp[0], sp[-1]);
            e = finiteResult(sp[-1]);
            break;
        case OpCode::multiply:
            --sp;
            arithmetic::multiply(sp[-1], sp[0], sp[-1]);
            e = finiteResult(sp[-1]);
            break;
        case OpCode::divide:
            --sp;
            e = quotient(sp[-1], sp[0], sp[-1]);
            break;
        case OpCode::addConstant:
            arithmetic::add(sp[-1], in.constant, sp[-1]);
            e = finiteResult(sp[-1]);
            break;
        case OpCode::subtractConstant:
            arithmetic::subtract(sp[-1], in.constant, sp[-1]);
            e = finiteResult(sp[-1]);
            break;
        case OpCode::multiplyConstant:
            arithmetic::multiply(sp[-1], in.constant, sp[-1]);
            e = finiteResult(sp[-1]);
            break;
        case OpCode::divideByConstant:
            e = quotient(sp[-1], in.constant, sp[-1]);
            break;
        case OpCode::subtractFromConstant:
            // The stack top is the right operand here: constant 10 and top 4 give 6 in the same
            // place.
            arithmetic::subtract(in.constant, sp[-1], sp[-1]);
            e = finiteResult(sp[-1]);
            break;
        case OpCode::divideConstantBy:
            e = quotient(in.constant, sp[-1], sp[-1]);
            break;
        case OpCode::power:
            --sp;
            e = flowkit::power(sp[-1], sp[0]);
            break;
        case OpCode::powerConstant:
            e = flowkit::power(sp[-1], in.constant);
            break;
        case OpCode::powerWhole:
            e = wholePower(sp[-1], static_cast<std::int32_t>(in.index));
            break;
        case OpCode::pick:
            --sp;
            // One of two values already on the stack is kept and nothing is computed, hence no
            // error check.
            if (in.function->replaces(sp[-1], sp[0]))
                sp[-1] = sp[0];
            continue;
        case OpCode::call:
            e = callFunction(*in.function, sp[-1], 0.0, angleFactor, sp[-1]);
            break;
        case OpCode::callTwo:
            --sp;
            e = callFunction(*in.function, sp[-1], sp[0], angleFactor, sp[-1]);
            break;
        }
        if (e != errNone) {
            position = in.position;
            return e;
        }
    }
    // Written on success only; after a failure the caller has position and the code instead.
    value = sp[-1];
    return errNone;
}

} // namespace flowkit
