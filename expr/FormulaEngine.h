// FormulaEngine: the formula language evaluated over 64-bit reals. A formula text and a
// source of numbered arguments in; a value, or an error code and the position where the
// error was found, out. No components, links or message boxes: the formula component and
// the command-line tool are built on it.
//
//     FormulaEngine engine;
//     engine.setArgCount(1);
//     engine.setFormula("0.00000005* exp( %1 * 0.1151292546 )");
//     engine.setInitialResult(0.0);
//     engine.setUseDegrees(false);
//     const Evaluation e = engine.evaluate(source);   // e.value, or e.errorCode, e.position
//
// Any formula text ends in a value or in an error code with a position: there are no
// exceptions, no floating-point traps, and nesting is bounded.
#pragma once

#include "expr/ArgumentCache.h"
#include "expr/ArgumentSource.h"
#include "expr/ErrorCode.h"
#include "expr/FormulaLimit.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace flowkit {

// The outcome of one evaluation.
struct Evaluation
{
    std::int16_t errorCode = errNone; // errNone, errSyntax, errCalc, a passed-on code, errBusy
    double value = 0.0;               // the result, on success
    std::int16_t position = -1;       // after a failure, the characters read when it stopped
    FormulaLimit limit = FormulaLimit::none; // the limit behind a syntax error, if any

    bool ok() const { return errorCode == errNone; }
};

// The set-up of an engine, applied in the order the conversion scheme uses.
struct FormulaSettings
{
    std::int32_t argCount = 0;
    std::string_view formula;
    double initialResult = 0.0;
    bool useDegrees = false;
};

// How an evaluation reads the formula.
enum class Reading : std::uint8_t
{
    // The compiled program when the formula has one, else the one-pass reading. The program is
    // made at the first evaluation after the formula, the argument count or the angle
    // setting changed, and kept while they stay.
    compiled,
    // The text read again and evaluated as it is read. Both readings give the same value,
    // error code and position and read the same arguments in the same order.
    onePass,
};

class FormulaProgram;

class FormulaEngine
{
public:
    FormulaEngine();
    ~FormulaEngine();
    FormulaEngine(FormulaEngine&&) noexcept;
    FormulaEngine& operator=(FormulaEngine&&) noexcept;

    // ---- Set-up -------------------------------------------------------------------------
    //
    // Each setter returns errNone, or errBusy and changes nothing when it is called while
    // an evaluation of this engine is in progress (by an argument's provider): the
    // evaluation reads the formula, the arguments and the settings as they were when it
    // began, and goes on undisturbed.

    // argCount := count (a negative count counts as 0): '%1'..'%N' can be named.
    std::int16_t setArgCount(std::int32_t count);
    // The formula. A text too long for the 16-bit position (maxFormulaLength) is refused:
    // the formula becomes empty, so that every evaluation reports a syntax error at 0 (with
    // FormulaLimit::length).
    std::int16_t setFormula(std::string_view text);
    // The value '%0' reads before the first success and after every failure; the engine
    // then counts as freshly set up (no error, position -1).
    std::int16_t setInitialResult(double value);
    // Angles of the trigonometric functions in degrees (factor pi / 180, extended pi
    // divided by 180 and stored as a 64-bit real) or radians (1.0).
    std::int16_t setUseDegrees(bool flag);
    // setArgCount, setFormula, setInitialResult and setUseDegrees in that order; during an
    // evaluation none of them.
    std::int16_t setUp(const FormulaSettings& settings);

    // ---- Evaluation ---------------------------------------------------------------------

    // Evaluates the formula once, pulling each plain argument from `source` the first time
    // the evaluation meets it. On success lastResult() becomes the value, which '%0' reads
    // in the next evaluation. An evaluation started while another one of the same engine is
    // in progress (from inside `source`) is refused with errBusy and changes nothing.
    //
    // The evaluation runs with the x87 control word it is defined with (ExactPrecision.h),
    // whatever the calling thread's word is, and gives the thread's word back at the end.
    Evaluation evaluate(ArgumentSource& source, Reading reading = Reading::compiled);

    // Whether the formula is compiled into a program (compiled now if it is due). False for a
    // formula with a syntax error or with a phrase only the one-pass reading follows.
    bool isCompiled();

    // ---- State --------------------------------------------------------------------------

    // Whether an evaluation of this engine is in progress.
    bool evaluating() const { return evaluating_; }

    std::int32_t argCount() const { return argCount_; }
    // The formula as set, without the end marker.
    std::string_view formula() const;
    // The value of the last successful evaluation, or the initial result after a failure.
    double lastResult() const { return lastResult_; }
    double initialResult() const { return initialResult_; }
    double angleFactor() const { return angleFactor_; }
    // errNone after success or set-up, else the code of the last failure.
    std::int16_t errorCode() const { return errorCode_; }
    // -1 after success or set-up, else the position the last failure reported.
    std::int16_t position() const { return position_; }

    // ---- Limits -------------------------------------------------------------------------

    // The longest formula setFormula accepts: with the end marker it must stay below 32767
    // characters, the range of the signed 16-bit position.
    static constexpr std::size_t maxFormulaLength = 32765;
    // The nesting allowed is maxNesting (FormulaLimit.h).

private:
    Evaluation evaluatePinned(ArgumentSource& source, Reading reading);
    bool isCompiledPinned();

    std::int32_t argCount_ = 0;
    std::string formulaText_;     // the formula and the end marker (Windows-1251)
    bool formulaRefused_ = false; // the formula set last was too long
    std::int16_t position_ = 0;
    double lastResult_ = 0.0;
    double initialResult_ = 0.0;
    double angleFactor_ = 0.0;
    std::int16_t errorCode_ = 0;
    ArgumentCache arguments_;
    bool evaluating_ = false;
    std::unique_ptr<FormulaProgram> program_;
    bool programDue_ = true; // the settings that shape the program changed
};

} // namespace flowkit
