/*
 * Keeps one engine with its formula and settings, so that evaluate() has only the arguments and
 * the initial result to give it each time.
 */
#include "KeptFormula.h"

namespace vibroconv {

KeptFormula::KeptFormula(std::string_view formula)
{
    engine_.setArgCount(0);
    engine_.setFormula(formula);
    engine_.realResult = true;
    engine_.setInitialResult(0.0);
    engine_.setUseDegrees(false);
}

flowkit::FormulaOutcome KeptFormula::evaluate(std::span<const double> arguments)
{
    // The engine is told the count only when it changes; argCount_ starts at 0, matching the
    // constructor's setArgCount(0).
    if (arguments.size() != argCount_) {
        argCount_ = arguments.size();
        engine_.setArgCount(static_cast<std::int32_t>(argCount_));
    }
    // Every evaluation starts from the initial result, as a fresh component's does.
    engine_.setInitialResult(0.0);
    flowkit::FormulaOutcome outcome;
    if (engine_.evaluate(arguments)) {
        outcome.value = engine_.lastResult;
        return outcome;
    }
    outcome.errorCode = engine_.errorCode;
    outcome.position = engine_.pos;
    return outcome;
}

} // namespace vibroconv
