#include "expr/FormulaRunner.h"

#include "expr/ErrorMessage.h"

namespace flowkit {

namespace {

// Arguments from a list of reals; an argument beyond the list reads as 0.0, and the
// indexed and parameter forms find no provider.
class ListedArguments final : public ArgumentSource
{
public:
    explicit ListedArguments(std::span<const double> values) : values_(values) {}

    TData pull(std::size_t index) override
    {
        TData d;
        if (index < values_.size())
            makeReal(d, values_[index]);
        return d;
    }
    bool pullReal(std::size_t index, double& value) override
    {
        if (index >= values_.size())
            return false;
        value = values_[index];
        return true;
    }
    void ask(std::size_t, TData& d) override { d.kind = kindUnanswered; }

private:
    std::span<const double> values_;
};

} // namespace

FormulaSettings plainSettings(std::string_view formula, std::int32_t argCount, bool useDegrees)
{
    return {argCount, formula, 0.0, useDegrees};
}

FormulaRunner::FormulaRunner(std::string_view formula, bool useDegrees)
{
    engine_.setUp(plainSettings(formula, 0, useDegrees));
}

FormulaOutcome FormulaRunner::evaluate(std::span<const double> arguments)
{
    const auto count = static_cast<std::int32_t>(arguments.size());
    if (count != engine_.argCount())
        engine_.setArgCount(count);
    // Every evaluation starts as freshly set up, so that '%0' reads 0.
    engine_.setInitialResult(0.0);
    ListedArguments source(arguments);
    const Evaluation e = engine_.evaluate(source);
    FormulaOutcome outcome;
    outcome.errorCode = e.errorCode;
    outcome.position = e.position;
    outcome.limit = e.limit;
    if (e.ok())
        outcome.value = e.value;
    else
        outcome.message = errorMessage(e.errorCode, e.position);
    return outcome;
}

} // namespace flowkit
