// TKMathEval: the formula component, a thin component over the formula engine
// (FormulaEngine.h). It takes its arguments through its data inputs `argLinks`
// (argument1..argumentN) and answers through its outputs `result` and `error`.
//
// Use: set it up with setArgCount, setFormula, realResult, setInitialResult and
// setUseDegrees (or setUp); link the data inputs and the outputs; fire `calculate`. It
// evaluates once and defers `result` with the value, or `error` with the error code; with
// `error` unlinked it shows the message box "String-Debug" instead (core's showMessageBox).
#pragma once

#include "core/TK_Event.h"
#include "expr/FormulaEngine.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace flowkit {

class TKMathEval : public TObject
{
public:
    // ---- Settings, in the order the conversion scheme sets them -------------------------
    //
    // Each returns the engine's answer: errNone, or errBusy when it is called from inside an
    // evaluation (by a provider), which then goes on undisturbed and nothing changes.

    // argCount := count (negative counts as 0); the data inputs get that many entries, new
    // ones unlinked.
    std::int16_t setArgCount(std::int32_t count);
    std::int16_t setFormula(std::string_view text);
    bool realResult = false; // true: `result` carries a real; false: the value rounded
    std::int16_t setInitialResult(double value);
    std::int16_t setUseDegrees(bool flag);
    // All five in that order; from inside an evaluation none of them.
    std::int16_t setUp(const FormulaSettings& settings, bool realResultFlag);

    // ---- Points -------------------------------------------------------------------------

    // Input: evaluates the formula once with `data` as the source of unlinked arguments,
    // then defers `result` or `error` into `data`, or shows the message box. Fired again
    // from inside an evaluation (by a provider), it does nothing: the engine refuses the
    // second evaluation.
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
    class Arguments;

    FormulaEngine engine_;
};

} // namespace flowkit
