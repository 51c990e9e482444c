// The kept program: a formula read once into its operations in evaluation order, each
// with the position the one-pass reading reports when that operation fails. Running it
// computes what the one-pass reading computes, with the same shared operations in the same
// order, the same argument reads and the same error code and position. Internal to the
// formula engine.
#pragma once

#include "core/Extended.h"
#include "expr/ArgumentCache.h"
#include "expr/ArgumentSource.h"
#include "expr/Functions.h"
#include "expr/Operations.h"

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace flowkit {

class TMatrixValue;

enum class OpCode : std::uint8_t
{
    push,       // the constant
    fail,       // the error code in `index` (a number beyond the 64-bit range)
    last,       // '%0'
    plain,      // '%N', N = index + 1
    arrayItem,  // '%N[i]': pops i
    askMatrix,  // '%N[i, ...': the matrix, onto the reference stack
    matrixItem, // pops j and i, and the matrix
    parameter,  // '%N(x)': pops x
    negate,
    binary,              // `binary` of the two values on top
    binaryConstantLeft,  // `binary` of the constant and the value on top
    binaryConstantRight, // `binary` of the value on top and the constant
    // The four operations of arithmetic, each on its own: on the two values on top, on the
    // value on top and the constant, and (subtraction and division, whose operands do not
    // commute) on the constant and the value on top.
    add,
    subtract,
    multiply,
    divide,
    addConstant,
    subtractConstant,
    multiplyConstant,
    divideByConstant,
    subtractFromConstant,
    divideConstantBy,
    power,         // base ^ exponent
    powerConstant, // the value on top ^ the constant
    powerWhole,    // the value on top ^ the whole number in `index` (signed 32 bits)
    pick,          // min, max: pops y, keeps the top or replaces it by y
    call,          // `function` of x (one value) or of x and y (two values)
    callTwo,       // the same with two values
};

struct Instruction
{
    OpCode op;
    BinaryOp binary = BinaryOp::add;
    std::int16_t position = 0; // the lexer's read position when the operation runs
    std::uint32_t index = 0;
    double constant = 0.0;
    const FunctionEntry* function = nullptr;
};

class FormulaProgram
{
public:
    // Reads `text` (the formula and the end marker) into a program; null when the text has
    // a syntax error or a phrase the program does not express (a chain of powers, whose
    // failure reads on into the next operand), which the one-pass reading then takes.
    static std::unique_ptr<FormulaProgram> compile(std::string_view text, std::int32_t argCount,
                                                   Extended angleFactor);

    // One evaluation: errNone and `value`, or the error code and the lexer position where
    // the one-pass reading would have stopped.
    std::int16_t run(ArgumentSource& source, ArgumentCache& cache, double lastResult,
                     Extended angleFactor, double& value, std::int16_t& position);

    // The highest argument number the program names; it holds for every argument count
    // from this one up.
    std::int32_t highestArgument() const { return highestArgument_; }

    std::vector<Instruction> code;

private:
    friend class ProgramCompiler;
    std::int32_t highestArgument_ = 0;
    std::vector<double> stack_;                 // sized for the deepest point, once
    std::vector<const TMatrixValue*> matrices_; // likewise
};

} // namespace flowkit
