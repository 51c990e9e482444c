#include "EvaluateFormula.h"

#include "TKMathEval.h"

namespace flowkit {

FormulaOutcome evaluateFormula(std::string_view formula, std::span<const double> arguments,
                               bool useDegrees)
{
    TKMathEval engine;
    engine.setArgCount(static_cast<std::int32_t>(arguments.size()));
    engine.setFormula(formula);
    engine.realResult = true;
    engine.setInitialResult(0.0);
    engine.setUseDegrees(useDegrees);

    FormulaOutcome outcome;
    if (engine.evaluate(arguments)) {
        outcome.value = engine.lastResult;
        return outcome;
    }
    outcome.errorCode = engine.errorCode;
    outcome.position = engine.pos;
    outcome.message = errorMessage(engine.errorCode, engine.pos);
    return outcome;
}

} // namespace flowkit
