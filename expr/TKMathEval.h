// TKMathEval: the formula component and, inside it, the expression engine: the lexer
// (Lexer.cpp), the grammar and its evaluation (Grammar.cpp) and the thirty functions
// (Functions.cpp). The component is its own evaluation context: every operation of the
// engine works on the fields below.
//
// Use: set it up with setArgCount, setFormula, realResult, setInitialResult and
// setUseDegrees; link the data inputs `argLinks` and the outputs `result` and `error`;
// fire `calculate`. It pulls its arguments, evaluates once, and defers `result` with the
// value, or `error` with the error code; with `error` unlinked it shows the message box
// "String-Debug" instead (through platform/MessageBox.h). For an evaluation without links
// see EvaluateFormula.h.
//
// Any formula text ends in a value or in an error code with a position: there are no
// exceptions, no floating-point traps, and nesting is bounded (maxNesting).
#pragma once

#include "ErrorCode.h"
#include "Extended.h"
#include "TData.h"
#include "TK_Event.h"
#include "TokenKind.h"

#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace flowkit {

class TKMathEval : public TObject
{
public:
    // ---- Set-up, in the order the conversion scheme calls it ----------------------------

    // argCount := count (a negative count counts as 0); the data inputs and the argument
    // arrays get that many entries, new ones unlinked, 0.0 and not pulled.
    void setArgCount(std::int32_t count);
    // formulaText := text and the end marker. A text too long for the 16-bit position
    // (maxFormulaLength) is refused: the formula becomes empty, so that every evaluation
    // reports a syntax error at position 0.
    void setFormula(std::string_view text);
    // initialResult and lastResult := value; pos and errorCode := -1.
    void setInitialResult(double value);
    // angleFactor := pi / 180 (extended pi divided by 180, stored as a 64-bit real) or 1.0.
    void setUseDegrees(bool flag);

    // ---- Points -----------------------------------------------------------------------

    // Input: evaluates the formula once with `data` as the source of unlinked arguments,
    // then defers `result` or `error` into `data`, or shows the message box.
    void calculate(TData& data, std::uint16_t index);

    // ---- Evaluation without links -----------------------------------------------------

    // One evaluation as `calculate` makes it, with argument i + 1 taken from arguments[i]
    // instead of its data input (arguments beyond the span are pulled as usual, with no
    // incoming data). Leaves lastResult, errorCode and pos as calculate does (pos is the
    // reported position after a failure) and fires nothing. True on success.
    bool evaluate(std::span<const double> arguments);

    // ---- Limits -----------------------------------------------------------------------

    // The longest formula setFormula accepts: with the end marker it must stay below 32767
    // characters, the range of the signed 16-bit position.
    static constexpr std::size_t maxFormulaLength = 32765;
    // Bracket, index, argument and function-call nesting allowed (each bracketed
    // sub-expression enters one level); deeper nesting is a syntax error at the current
    // position. Small enough for a default 8 MB stack under AddressSanitizer.
    static constexpr int maxNesting = 200;

    // ---- The record, in declaration order -----------------------------------------------

    std::int32_t argCount = 0;
    std::string token; // current token text
    std::uint8_t tokenKind = tkNone;
    std::string formulaText; // the formula and the end marker (Windows-1251)
    std::int16_t pos =
        0; // 1-based read position; -1 after success; reported position after failure
    double lastResult = 0.0; // '%0'
    double initialResult = 0.0;
    double angleFactor = 0.0;   // 1.0 or pi/180, set by setUseDegrees
    std::int16_t errorCode = 0; // errNone, errSyntax, errCalc or a passed-on code
    TData callData;             // copy of the data of the last calculate
    std::vector<double> argValues;
    std::vector<std::uint8_t> argPulled;
    std::vector<TK_Event> argLinks; // data inputs argument1..argumentN
    TK_Event error;                 // output: the error code, when linked
    TK_Event result;                // output: the value
    bool realResult = false;        // true: `result` carries a real; false: an integer

    // ---- The engine's operations --------------------------------------------------------
    // Public so that lexer, grammar and functions can be tested one by one; they work on
    // the fields above, in the order runFormula calls them.

    // Lexer: reads the next token from pos into token and tokenKind.
    void nextToken();

    // Grammar: one whole evaluation, then the seven levels, loosest first. Each leaves
    // its value in `value` and the token after its phrase current.
    void runFormula(double& value);
    void parseComparison(double& value); // < > <= >= =
    void parseSum(double& value);        // + -
    void parseProduct(double& value);    // * / div mod
    void parsePower(double& value);      // ^
    void parseSign(double& value);       // prefix - +
    void parseLogic(double& value);      // and or xor
    void parsePrimary(double& value);    // arguments, brackets, numbers, constants, calls
    // base := base ^ exponent (sets errCalc when the power is not finite).
    void raisePower(double& base, double exponent);
    // base ^ n by repeated squaring in extended precision, rounded once.
    static double intPower(double base, std::int32_t n);

    // Functions: the function with `code` (1..30), called with its name current.
    void callFunction(double& value, std::uint8_t code);
    // The code of a function name, 0 when `name` names none.
    static std::uint8_t functionCode(std::string_view name);
    static Extended exponential(Extended x);
    static Extended tangent(Extended x);
    static Extended cotangent(Extended x);
    static Extended arcTan2(Extended y, Extended x);
    static Extended logBase(Extended b, Extended x);

private:
    // Lexer helpers (Lexer.cpp).
    unsigned char charAt(int index) const;
    void skipBlanks();
    void readName();
    void readNumber();
    void readComparison();
    void readOperator();

    // Whether the current token's text is exactly `text`. A whole-token comparison with the
    // length known at compile time, which is what every grammar level does per token.
    template <std::size_t N> bool tokenIs(const char (&text)[N]) const
    {
        return token.size() == N - 1 && std::memcmp(token.data(), text, N - 1) == 0;
    }

    // Grammar helpers (Grammar.cpp).
    bool failed() const { return errorCode >= 0; }
    bool enterLevel();
    void leaveLevel() { --nesting_; }
    // value := x rounded to 64 bits; a result that is not finite is errCalc.
    bool store(Extended x, double& value);
    bool accept(double x, double& value);
    void parseArgument(double& value);
    void readPlainArgument(std::size_t i, double& value);
    void readIndexedArgument(std::size_t i, double& value);
    void readParameterArgument(std::size_t i, double& value);
    TData pullArgument(std::size_t i);

    // Function helpers (Functions.cpp).
    bool readFurtherArgument(double& value);
    bool computeFunction(std::uint8_t code, double x, double y, double step, Extended& r) const;

    // Component helpers (TKMathEval.cpp).
    bool settleEvaluation();

    int nesting_ = 0;
    bool evaluating_ = false;
    std::span<const double> presetArguments_;
};

} // namespace flowkit
