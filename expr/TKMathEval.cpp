// The formula component: set-up, the input `calculate`, the outputs `result`
// and `error`, and the message box.
#include "TKMathEval.h"

#include "MessageBox.h"
#include "X87.h"

#include <algorithm>

namespace flowkit {

void TKMathEval::setArgCount(std::int32_t count)
{
    argCount = std::max<std::int32_t>(count, 0);
    const auto n = static_cast<std::size_t>(argCount);
    argLinks.resize(n);
    argValues.resize(n, 0.0);
    argPulled.resize(n, 0);
}

void TKMathEval::setFormula(std::string_view text)
{
    if (text.size() > maxFormulaLength)
        text = {}; // refused: evaluates as the empty formula, a syntax error at 0
    formulaText.reserve(text.size() + 1);
    formulaText.assign(text);
    formulaText.push_back(endMarker);
}

void TKMathEval::setInitialResult(double value)
{
    initialResult = value;
    lastResult = value;
    pos = -1;
    errorCode = errNone;
}

void TKMathEval::setUseDegrees(bool flag)
{
    angleFactor = flag ? static_cast<double>(fpu::active::pi() / 180.0L) : 1.0;
}

// runFormula, then what calculate does with its outcome before reporting it: lastResult
// takes the value either way; pos becomes -1 after success, and after a failure the
// position reported, the number of characters the lexer had consumed.
bool TKMathEval::settleEvaluation()
{
    double value = 0.0;
    runFormula(value);
    lastResult = value;
    if (errorCode == errNone) {
        pos = -1;
        return true;
    }
    pos = static_cast<std::int16_t>(pos - 1);
    return false;
}

bool TKMathEval::evaluate(std::span<const double> arguments)
{
    if (evaluating_)
        return false; // not reentrant: an evaluation is in progress
    evaluating_ = true;
    presetArguments_ = arguments;
    callData = TData{};
    const bool ok = settleEvaluation();
    presetArguments_ = {};
    evaluating_ = false;
    return ok;
}

void TKMathEval::calculate(TData& data, std::uint16_t)
{
    // A provider must not fire calculate again while it is asked for an argument; if one
    // does, the inner call is ignored rather than corrupting the evaluation in progress.
    if (evaluating_)
        return;
    evaluating_ = true;
    callData = data;
    const bool ok = settleEvaluation();
    evaluating_ = false;

    if (ok) {
        TData out;
        makeReal(out, lastResult);
        if (!realResult) // rounded, ties to even, low 32 bits of the 64-bit integer
            makeInteger(out, toInteger(out));
        deferOutput(data, out, result);
        return;
    }
    if (error.linked()) {
        TData code;
        makeInteger(code, errorCode);
        deferOutput(data, code, error);
        return;
    }
    showMessageBox(errorMessage(errorCode, pos), errorCaption);
}

} // namespace flowkit
