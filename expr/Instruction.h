// One operation of a compiled program (FormulaProgram.h), as the compiler writes it
// (ProgramCompiler.h) and the program runs it. Internal to the formula engine.
#pragma once

#include "expr/Functions.h"
#include "expr/Operations.h"

#include <cstdint>

namespace flowkit {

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

} // namespace flowkit
