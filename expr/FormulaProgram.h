// The compiled program: a formula read once into its operations in evaluation order, each
// with the position the one-pass reading reports when that operation fails. Running it
// computes what the one-pass reading computes, with the same shared operations in the same
// order, the same argument reads and the same error code and position. Internal to the
// formula engine.
#pragma once

#include "core/Extended.h"
#include "expr/ArgumentCache.h"
#include "expr/ArgumentSource.h"
#include "expr/Instruction.h"

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace flowkit {

class TMatrixValue;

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
    std::int32_t highestArgument_ = 0;
    std::vector<double> stack_;                 // sized for the deepest point, once
    std::vector<const TMatrixValue*> matrices_; // likewise
};

} // namespace flowkit
