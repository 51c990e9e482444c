#include "TKMathEval.h"

#include "ErrorMessage.h"
#include "MessageBox.h"

#include <algorithm>

namespace flowkit {

void TKMathEval::setArgCount(std::int32_t count)
{
    engine_.setArgCount(count);
    argLinks.resize(static_cast<std::size_t>(engine_.argCount()));
}

void TKMathEval::setFormula(std::string_view text)
{
    engine_.setFormula(text);
}

void TKMathEval::setInitialResult(double value)
{
    engine_.setInitialResult(value);
}

void TKMathEval::setUseDegrees(bool flag)
{
    engine_.setUseDegrees(flag);
}

void TKMathEval::setUp(const FormulaSettings& settings, bool realResultFlag)
{
    setArgCount(settings.argCount);
    setFormula(settings.formula);
    realResult = realResultFlag;
    setInitialResult(settings.initialResult);
    setUseDegrees(settings.useDegrees);
}

TData TKMathEval::pull(std::size_t index)
{
    return readInput(callData_, argLinks[index]);
}

void TKMathEval::ask(std::size_t index, TData& d)
{
    askInput(d, argLinks[index]);
}

void TKMathEval::calculate(TData& data, std::uint16_t)
{
    // A provider must not fire calculate again while it is asked for an argument; if one
    // does, the inner call is ignored rather than disturbing the evaluation in progress.
    if (calculating_)
        return;
    calculating_ = true;
    callData_ = data;
    const Evaluation e = engine_.evaluate(*this);
    calculating_ = false;

    if (e.ok()) {
        TData out;
        makeReal(out, e.value);
        if (!realResult) // rounded, ties to even, low 32 bits of the 64-bit integer
            makeInteger(out, toInteger(out));
        deferOutput(data, out, result);
        return;
    }
    if (error.linked()) {
        TData code;
        makeInteger(code, e.errorCode);
        deferOutput(data, code, error);
        return;
    }
    showMessageBox(errorMessage(e.errorCode, e.position), errorCaption);
}

} // namespace flowkit
