// TKMathEval: the formula component, a thin component over the formula engine
// (FormulaEngine.h). It takes its arguments through its data inputs `argLinks`
// (argument1..argumentN) and answers through its outputs `result` and `error`.
//
// Use: set it up with setArgCount, setFormula, realResult, setInitialResult and
// setUseDegrees (or setUp); link the data inputs and the outputs; fire `calculate`. It
// evaluates once and defers `result` with the value, or `error` with the error code; with
// `error` unlinked it shows the message box "String-Debug" instead (core's showMessageBox).
#pragma once

#include "FormulaEngine.h"
#include "TK_Event.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace flowkit {

class TKMathEval : public TObject, private ArgumentSource
{
public:
    // ---- Settings, in the order the conversion scheme sets them -------------------------

    // argCount := count (negative counts as 0); the data inputs get that many entries, new
    // ones unlinked.
    void setArgCount(std::int32_t count);
    void setFormula(std::string_view text);
    bool realResult = false; // true: `result` carries a real; false: the value rounded
    void setInitialResult(double value);
    void setUseDegrees(bool flag);
    // All five in that order.
    void setUp(const FormulaSettings& settings, bool realResultFlag);

    // ---- Points -------------------------------------------------------------------------

    // Input: evaluates the formula once with `data` as the source of unlinked arguments,
    // then defers `result` or `error` into `data`, or shows the message box. Fired again
    // from inside an evaluation (by a provider), it does nothing.
    void calculate(TData& data, std::uint16_t index);

    std::vector<TK_Event> argLinks; // data inputs argument1..argumentN
    TK_Event error;                 // output: the error code, when linked
    TK_Event result;                // output: the value

    // ---- State --------------------------------------------------------------------------

    const FormulaEngine& engine() const { return engine_; }
    std::int32_t argCount() const { return engine_.argCount(); }
    double lastResult() const { return engine_.lastResult(); }
    std::int16_t errorCode() const { return engine_.errorCode(); }
    // -1 after success, else the position reported for the last failure.
    std::int16_t pos() const { return engine_.position(); }

private:
    // A plain argument: through its data input when linked (an unanswered provider counts
    // as unlinked), else the next value of the data that came with `calculate`.
    TData pull(std::size_t index) override;
    // The reference and parameter forms: through the data input's link only.
    void ask(std::size_t index, TData& d) override;

    FormulaEngine engine_;
    TData callData_; // copy of the data of the last calculate
    bool calculating_ = false;
};

} // namespace flowkit
