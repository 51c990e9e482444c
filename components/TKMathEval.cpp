#include "components/TKMathEval.h"

#include "core/MessageBox.h"
#include "expr/ErrorMessage.h"

namespace flowkit {

// The arguments of one calculate: through the data inputs, and for unlinked plain ones
// from a copy of the data that came with it. Each calculate has its own, so that a
// calculate fired from inside an evaluation, which the engine refuses, cannot touch the
// data of the one in progress.
class TKMathEval::Arguments final : public ArgumentSource
{
public:
    Arguments(const TKMathEval& owner, const TData& data) : owner_(owner), callData_(data) {}

    // A plain argument: through its data input when linked (an unanswered provider counts
    // as unlinked), else the next value of the data that came with `calculate`.
    TData pull(std::size_t index) override { return readInput(callData_, owner_.argLinks[index]); }
    // The reference and parameter forms: through the data input's link only.
    void ask(std::size_t index, TData& d) override { askInput(d, owner_.argLinks[index]); }

private:
    const TKMathEval& owner_;
    TData callData_;
};

std::int16_t TKMathEval::setArgCount(std::int32_t count)
{
    if (const std::int16_t refused = engine_.setArgCount(count); refused != errNone)
        return refused;
    argLinks.resize(static_cast<std::size_t>(engine_.argCount()));
    return errNone;
}

std::int16_t TKMathEval::setFormula(std::string_view text)
{
    return engine_.setFormula(text);
}

std::int16_t TKMathEval::setInitialResult(double value)
{
    return engine_.setInitialResult(value);
}

std::int16_t TKMathEval::setUseDegrees(bool flag)
{
    return engine_.setUseDegrees(flag);
}

std::int16_t TKMathEval::setUp(const FormulaSettings& settings, bool realResultFlag)
{
    if (engine_.evaluating())
        return errBusy;
    setArgCount(settings.argCount);
    setFormula(settings.formula);
    realResult = realResultFlag;
    setInitialResult(settings.initialResult);
    setUseDegrees(settings.useDegrees);
    return errNone;
}

void TKMathEval::calculate(TData& data, std::uint16_t)
{
    Arguments arguments(*this, data);
    const Evaluation e = engine_.evaluate(arguments);
    if (e.errorCode == errBusy)
        return; // fired by a provider while this component evaluates: nothing to do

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
