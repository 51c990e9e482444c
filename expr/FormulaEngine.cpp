#include "FormulaEngine.h"

#include "Grammar.h"
#include "OnePass.h"
#include "TokenKind.h"
#include "X87.h"

#include <algorithm>

namespace flowkit {

static_assert(FormulaEngine::maxNesting == maxNesting);

void FormulaEngine::setArgCount(std::int32_t count)
{
    argCount_ = std::max<std::int32_t>(count, 0);
    arguments_.resize(static_cast<std::size_t>(argCount_));
}

void FormulaEngine::setFormula(std::string_view text)
{
    if (text.size() > maxFormulaLength)
        text = {}; // refused: evaluates as the empty formula, a syntax error at 0
    formulaText_.reserve(text.size() + 1);
    formulaText_.assign(text);
    formulaText_.push_back(endMarker);
}

void FormulaEngine::setInitialResult(double value)
{
    initialResult_ = value;
    lastResult_ = value;
    position_ = -1;
    errorCode_ = errNone;
}

void FormulaEngine::setUseDegrees(bool flag)
{
    angleFactor_ = flag ? static_cast<double>(fpu::active::pi() / 180.0L) : 1.0;
}

void FormulaEngine::setUp(const FormulaSettings& settings)
{
    setArgCount(settings.argCount);
    setFormula(settings.formula);
    setInitialResult(settings.initialResult);
    setUseDegrees(settings.useDegrees);
}

std::string_view FormulaEngine::formula() const
{
    const std::string_view text = formulaText_;
    return text.empty() ? text : text.substr(0, text.size() - 1);
}

Evaluation FormulaEngine::evaluate(ArgumentSource& source)
{
    if (evaluating_)
        return {errBusy, 0.0, -1}; // not reentrant: the state belongs to the evaluation
    evaluating_ = true;

    arguments_.forget();
    if (position_ >= 0) // the previous evaluation failed
        lastResult_ = initialResult_;

    double value = 0.0;
    OnePass mode(source, arguments_, lastResult_, angleFactor_);
    Grammar<OnePass> grammar(formulaText_, argCount_, mode);
    grammar.run(value);
    evaluating_ = false;

    errorCode_ = grammar.errorCode;
    if (errorCode_ == errNone) {
        lastResult_ = value;
        position_ = -1;
        return {errNone, value, -1};
    }
    // The position reported: the number of characters the lexer had consumed when the
    // evaluation stopped (its 1-based read position less one).
    position_ = static_cast<std::int16_t>(grammar.ls.pos - 1);
    lastResult_ = initialResult_;
    return {errorCode_, 0.0, position_};
}

} // namespace flowkit
