#include "expr/FormulaEngine.h"

#include "core/ExactPrecision.h"
#include "core/Extended.h"
#include "expr/FormulaProgram.h"
#include "expr/Grammar.h"
#include "expr/OnePass.h"
#include "expr/TokenKind.h"

#include <algorithm>
#include <numbers>

namespace flowkit {

namespace {

// The angle factor for degrees: pi / 180 in extended precision, stored as a 64-bit real.
// Worked out by the compiler, whose extended arithmetic rounds as the processor's does at
// 64-bit precision (a test holds it against FLDPI and FDIV), so that no setting depends on
// the precision the calling thread runs with.
constexpr double degreeFactor = static_cast<double>(0xc.90fdaa22168c235p-2_x / 180.0_x); // pi / 180

} // namespace

FormulaEngine::FormulaEngine() = default;
FormulaEngine::~FormulaEngine() = default;
FormulaEngine::FormulaEngine(FormulaEngine&&) noexcept = default;
FormulaEngine& FormulaEngine::operator=(FormulaEngine&&) noexcept = default;

std::int16_t FormulaEngine::setArgCount(std::int32_t count)
{
    if (evaluating_)
        return errBusy;
    argCount_ = std::max<std::int32_t>(count, 0);
    arguments_.resize(static_cast<std::size_t>(argCount_));
    // A kept program names no argument above its highest one, so it holds for every count
    // from there up; any other change reads the formula again.
    if (program_ == nullptr || argCount_ < program_->highestArgument())
        programDue_ = true;
    return errNone;
}

std::int16_t FormulaEngine::setFormula(std::string_view text)
{
    if (evaluating_)
        return errBusy;
    formulaRefused_ = text.size() > maxFormulaLength;
    if (formulaRefused_)
        text = {}; // refused: evaluates as the empty formula, a syntax error at 0
    formulaText_.reserve(text.size() + 1);
    formulaText_.assign(text);
    formulaText_.push_back(endMarker);
    programDue_ = true;
    return errNone;
}

std::int16_t FormulaEngine::setInitialResult(double value)
{
    if (evaluating_)
        return errBusy;
    initialResult_ = value;
    lastResult_ = value;
    position_ = -1;
    errorCode_ = errNone;
    return errNone;
}

std::int16_t FormulaEngine::setUseDegrees(bool flag)
{
    if (evaluating_)
        return errBusy;
    angleFactor_ = flag ? degreeFactor : 1.0;
    programDue_ = true; // constant angles are computed into the program
    return errNone;
}

std::int16_t FormulaEngine::setUp(const FormulaSettings& settings)
{
    if (evaluating_)
        return errBusy;
    setArgCount(settings.argCount);
    setFormula(settings.formula);
    setInitialResult(settings.initialResult);
    setUseDegrees(settings.useDegrees);
    return errNone;
}

std::string_view FormulaEngine::formula() const
{
    const std::string_view text = formulaText_;
    return text.empty() ? text : text.substr(0, text.size() - 1);
}

bool FormulaEngine::keepsProgram()
{
    // Reading the formula folds operations on constants: with the word they are defined by.
    const ExactPrecision pinned;
    return keepsProgramPinned();
}

// Reading the formula is out of line (FormulaProgram::compile), so no operation of it moves
// across the guard's instructions.
bool FormulaEngine::keepsProgramPinned()
{
    if (programDue_ && !evaluating_) {
        program_ = FormulaProgram::compile(formulaText_, argCount_, angleFactor_);
        programDue_ = false;
    }
    return program_ != nullptr && !programDue_;
}

Evaluation FormulaEngine::evaluate(ArgumentSource& source, Reading reading)
{
    if (evaluating_)
        return {errBusy, 0.0, -1}; // not reentrant: the state belongs to the evaluation
    const ExactPrecision pinned;
    return evaluatePinned(source, reading);
}

// Out of line, so that no operation of the evaluation moves across the guard's instructions.
[[gnu::noinline]] Evaluation FormulaEngine::evaluatePinned(ArgumentSource& source, Reading reading)
{
    const bool kept = reading == Reading::kept && keepsProgramPinned();

    arguments_.forget();
    if (position_ >= 0) // the previous evaluation failed
        lastResult_ = initialResult_;

    double value = 0.0;
    std::int16_t code = errNone;
    std::int16_t pos = 0; // the lexer's read position where the evaluation stopped
    FormulaLimit limit = formulaRefused_ ? FormulaLimit::length : FormulaLimit::none;
    {
        // Busy while the source is asked; free again however the evaluation ends, a source
        // that throws included.
        struct Busy
        {
            bool& flag;
            explicit Busy(bool& f) : flag(f) { flag = true; }
            ~Busy() { flag = false; }
        } busy(evaluating_);
        if (kept) {
            code = program_->run(source, arguments_, lastResult_, angleFactor_, value, pos);
        } else {
            OnePass mode(source, arguments_, lastResult_, angleFactor_);
            Grammar<OnePass> grammar(formulaText_, argCount_, mode);
            grammar.run(value);
            code = grammar.errorCode;
            pos = grammar.ls.pos;
            if (grammar.nestedTooDeep)
                limit = FormulaLimit::nesting;
        }
    }

    errorCode_ = code;
    if (code == errNone) {
        lastResult_ = value;
        position_ = -1;
        return {errNone, value, -1};
    }
    // The position reported: the number of characters the lexer had consumed when the
    // evaluation stopped (its 1-based read position less one).
    position_ = static_cast<std::int16_t>(pos - 1);
    lastResult_ = initialResult_;
    return {code, 0.0, position_, limit};
}

} // namespace flowkit
