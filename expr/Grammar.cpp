// The grammar, evaluated as it is read. One operation per precedence level, each
// opening with the rule it reads; every level returns as soon as it sees an error after a
// sub-phrase, so the error code and the lexer position travel up unchanged.
//
// Values are 64-bit reals; each operation works in extended precision and stores its
// result rounded to 64 bits (`store`). A stored value that is not finite (overflow, a
// power of 0 below zero, a logarithm of 0 inside a power) is a calculation error at the
// current position, so every value the engine holds is finite.
#include "TKMathEval.h"

#include "TArrayValue.h"
#include "TMatrixValue.h"
#include "TextNumbers.h"
#include "X87.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace flowkit {

namespace {

// The text a provider passes on an error with: an empty record with this text, the code in
// its intValue.
constexpr std::string_view passedOnError = "MathEval Exception";

// The decimal value of an argument number's digits, saturated far above every argCount.
std::int64_t argumentNumber(const std::string& digits)
{
    std::int64_t n = 0;
    for (const char c : digits) {
        n = n * 10 + (c - '0');
        if (n > INT32_MAX)
            return INT64_MAX;
    }
    return n;
}

// Rounds a matrix index to the nearest integer, ties to even, and takes the low 32 bits of
// the 64-bit integer, as the processor's conversion does. False beyond the 64-bit range.
bool matrixIndex(double x, std::int32_t& index)
{
    bool ok = false;
    const std::int64_t wide = roundToInt64(x, ok);
    index = static_cast<std::int32_t>(static_cast<std::uint32_t>(wide));
    return ok;
}

} // namespace

bool TKMathEval::store(Extended x, double& value)
{
    return accept(static_cast<double>(x), value);
}

bool TKMathEval::accept(double x, double& value)
{
    if (!std::isfinite(x)) {
        errorCode = errCalc;
        return false;
    }
    value = x;
    return true;
}

// Like Lua's enterlevel: one level per bracketed phrase, against a named limit.
bool TKMathEval::enterLevel()
{
    if (nesting_ >= maxNesting) {
        errorCode = errSyntax;
        return false;
    }
    ++nesting_;
    return true;
}

/* formula -> comparison end */
void TKMathEval::runFormula(double& value)
{
    value = 0.0;
    std::fill(argPulled.begin(), argPulled.end(), std::uint8_t{0});
    if (pos >= 0) // the previous evaluation failed
        lastResult = initialResult;
    pos = 1;
    errorCode = errNone;
    nesting_ = 0;
    nextToken();
    parseComparison(value);
    if (errorCode == errNone && tokenKind != tkEnd)
        errorCode = errSyntax; // text left over, as in '2 3' or '2)'
}

/* comparison -> sum { ("<" | ">" | "<=" | ">=" | "=") sum } */
void TKMathEval::parseComparison(double& value)
{
    if (!enterLevel())
        return;
    parseSum(value);
    while (!failed() &&
           (tokenIs("<") || tokenIs(">") || tokenIs("{") || tokenIs("}") || tokenIs("="))) {
        const char op = token[0];
        nextToken();
        double right = 0.0;
        parseSum(right);
        if (failed())
            break;
        bool holds = false;
        switch (op) {
        case '<':
            holds = value < right;
            break;
        case '>':
            holds = value > right;
            break;
        case '{':
            holds = value <= right;
            break;
        case '}':
            holds = value >= right;
            break;
        default:
            holds = value == right;
            break;
        }
        value = holds ? 1.0 : 0.0;
    }
    leaveLevel();
}

/* sum -> product { ("+" | "-") product } */
void TKMathEval::parseSum(double& value)
{
    parseProduct(value);
    if (failed())
        return;
    while (tokenIs("+") || tokenIs("-")) {
        const char op = token[0];
        nextToken();
        double right = 0.0;
        parseProduct(right);
        if (failed())
            return;
        const Extended left = value;
        if (!store(op == '+' ? left + right : left - right, value))
            return;
    }
}

/* product -> power { ("*" | "/" | "div" | "mod") power } */
void TKMathEval::parseProduct(double& value)
{
    parsePower(value);
    if (failed())
        return;
    while (tokenIs("*") || tokenIs("/") || tokenIs("div") || tokenIs("mod")) {
        const char op = token[0];
        nextToken();
        double right = 0.0;
        parsePower(right);
        if (failed())
            return;
        const Extended left = value;
        if (op == '*') {
            if (!store(left * right, value))
                return;
        } else if (op == '/') {
            if (right == 0.0) {
                errorCode = errCalc;
                return;
            }
            if (!store(left / right, value))
                return;
        } else {
            // div and mod: both operands rounded to 64-bit integers (ties to even), the
            // right one first; a truncating division.
            bool ok = false;
            const std::int64_t r = roundToInt64(right, ok);
            if (!ok || r == 0) {
                errorCode = errCalc;
                return;
            }
            const std::int64_t l = roundToInt64(value, ok);
            if (!ok) {
                errorCode = errCalc;
                return;
            }
            // r = -1 is taken apart: the one quotient (-2^63 div -1) that leaves the range.
            if (op == 'd')
                value = r == -1 ? static_cast<double>(-static_cast<Extended>(l))
                                : static_cast<double>(l / r);
            else
                value = r == -1 ? 0.0 : static_cast<double>(l % r);
        }
    }
}

/* power -> sign { "^" sign }    (left-associative: 2^3^2 = 64) */
void TKMathEval::parsePower(double& value)
{
    parseSign(value);
    if (failed())
        return;
    while (tokenIs("^")) {
        nextToken();
        double exponent = 0.0;
        parseSign(exponent);
        if (failed())
            return;
        if (std::nearbyint(exponent) != exponent && value <= 0.0) {
            // Not computed; the loop test is made again, so a following "^" reads its
            // operand before the error propagates.
            errorCode = errCalc;
            continue;
        }
        raisePower(value, exponent);
    }
}

void TKMathEval::raisePower(double& base, double exponent)
{
    // A whole exponent in the signed 32-bit range: repeated squaring.
    if (exponent >= INT32_MIN && exponent <= INT32_MAX && std::nearbyint(exponent) == exponent) {
        accept(intPower(base, static_cast<std::int32_t>(exponent)), base);
        return;
    }
    if (base == 0.0 && exponent > 0.0) {
        base = 0.0;
        return;
    }
    store(exponential(exponent * fpu::active::naturalLog(base)), base);
}

double TKMathEval::intPower(double base, std::int32_t n)
{
    Extended b = base;
    Extended r = 1.0L;
    std::int64_t m = n;
    if (m < 0) {
        b = 1.0L / b;
        m = -m;
    }
    while (m != 0) {
        if ((m & 1) != 0)
            r *= b;
        m >>= 1;
        if (m != 0)
            b *= b;
    }
    return static_cast<double>(r);
}

/* sign -> ["-" | "+"] logic */
void TKMathEval::parseSign(double& value)
{
    char sign = 0;
    if (tokenIs("-") || tokenIs("+")) {
        sign = token[0];
        nextToken();
    }
    parseLogic(value);
    if (sign == '-')
        value = -value;
}

/* logic -> primary { ("and" | "or" | "xor") primary } */
void TKMathEval::parseLogic(double& value)
{
    parsePrimary(value);
    if (failed())
        return;
    while (tokenIs("and") || tokenIs("or") || tokenIs("xor")) {
        const char op = token[0];
        nextToken();
        double right = 0.0;
        parsePrimary(right);
        if (failed())
            return;
        const bool l = value != 0.0;
        const bool r = right != 0.0;
        const bool holds = op == 'a' ? (l && r) : op == 'o' ? (l || r) : (l != r);
        value = holds ? 1.0 : 0.0;
    }
}

/* primary -> argument | "(" comparison ")" | number | hex | "pi" | "e" | call */
void TKMathEval::parsePrimary(double& value)
{
    if (tokenIs("%")) {
        parseArgument(value);
        return;
    }
    if (tokenIs("(")) {
        nextToken();
        parseComparison(value);
        if (failed())
            return;
        if (!tokenIs(")")) {
            errorCode = errSyntax;
            return;
        }
        nextToken();
        return;
    }
    switch (tokenKind) {
    case tkName:
        if (tokenIs("pi")) {
            value = std::numbers::pi;
        } else if (tokenIs("e")) {
            value = std::numbers::e;
        } else if (const std::uint8_t code = functionCode(token); code != 0) {
            callFunction(value, code);
            if (failed())
                return;
        } else {
            errorCode = errSyntax; // the name is left current
            return;
        }
        nextToken();
        return;
    case tkReal:
    case tkInteger:
        // '1e99999' reads as an infinity: a calculation error just after the number.
        if (!accept(textToReal(token), value))
            return;
        nextToken();
        return;
    case tkHex: {
        std::uint32_t word = 0;
        for (const char c : token) {
            const int digit = c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10;
            word = (word << 4) | static_cast<std::uint32_t>(digit);
        }
        value = static_cast<std::int32_t>(word);
        nextToken();
        return;
    }
    default:
        errorCode = errSyntax;
        return;
    }
}

/* argument -> "%" integer [ "[" comparison ["," comparison] "]" | "(" comparison ")" ] */
void TKMathEval::parseArgument(double& value)
{
    nextToken();
    if (tokenKind != tkInteger) {
        errorCode = errSyntax;
        return;
    }
    const std::int64_t n = argumentNumber(token);
    if (n == 0) {
        if (!accept(lastResult, value))
            return;
        nextToken();
        return;
    }
    // The arrays' sizes are looked at too, in case argCount was assigned without
    // setArgCount: an argument without its entries cannot be read.
    const std::size_t entries = std::min({argLinks.size(), argValues.size(), argPulled.size()});
    if (n > argCount || static_cast<std::uint64_t>(n) > entries) {
        errorCode = errSyntax;
        return;
    }
    const std::size_t i = static_cast<std::size_t>(n - 1);
    nextToken();
    if (tokenIs("["))
        readIndexedArgument(i, value);
    else if (tokenIs("("))
        readParameterArgument(i, value);
    else
        readPlainArgument(i, value); // the token after the number stays current
}

// '%N': pulled once per evaluation, then read from argValues.
void TKMathEval::readPlainArgument(std::size_t i, double& value)
{
    if (argPulled[i] != 0) {
        value = argValues[i];
        return;
    }
    const TData pulled = pullArgument(i);
    if (pulled.kind == kindEmpty && pulled.strValue == passedOnError) {
        // An error passed on by the provider. A negative code would read as success (-1)
        // or would not stop the evaluation; it is reported as a calculation error.
        const auto code = static_cast<std::int16_t>(pulled.intValue);
        errorCode = code >= 0 ? code : errCalc;
        return;
    }
    if (!accept(toReal(pulled), value))
        return;
    argValues[i] = value;
    argPulled[i] = 1;
}

TData TKMathEval::pullArgument(std::size_t i)
{
    if (i < presetArguments_.size()) {
        TData d;
        makeReal(d, presetArguments_[i]);
        return d;
    }
    return readInput(callData, argLinks[i]);
}

// '%N[i]' and '%N[i, j]': one item of the array or matrix the data input gives.
void TKMathEval::readIndexedArgument(std::size_t i, double& value)
{
    nextToken();
    double first = 0.0;
    parseComparison(first);
    if (failed())
        return;
    TData reference;
    askInput(reference, argLinks[i]);
    if (!tokenIs(",")) {
        const TArrayValue* array =
            reference.kind == kindArray ? TArrayValue::find(reference.intValue) : nullptr;
        if (array == nullptr) {
            errorCode = errCalc;
            return;
        }
        if (!tokenIs("]")) {
            errorCode = errSyntax;
            return;
        }
        TData index;
        makeReal(index, first);
        TData item;
        if (!array->readItem(index, item)) {
            errorCode = errCalc;
            return;
        }
        if (!accept(toReal(item), value))
            return;
        nextToken();
        return;
    }
    const TMatrixValue* matrix =
        reference.kind == kindMatrix ? TMatrixValue::find(reference.intValue) : nullptr;
    if (matrix == nullptr) {
        errorCode = errCalc;
        return;
    }
    nextToken();
    parseComparison(value);
    if (failed())
        return;
    if (!tokenIs("]")) {
        errorCode = errSyntax;
        return;
    }
    std::int32_t row = 0;
    std::int32_t column = 0;
    if (!matrixIndex(first, row) || !matrixIndex(value, column)) {
        errorCode = errCalc;
        return;
    }
    const TData item = matrix->item(row, column);
    if (item.kind == kindEmpty) {
        errorCode = errCalc;
        return;
    }
    if (!accept(toReal(item), value))
        return;
    nextToken();
}

// '%N(x)': the provider answers for x, through the link only; never cached.
void TKMathEval::readParameterArgument(std::size_t i, double& value)
{
    nextToken();
    double x = 0.0;
    parseComparison(x);
    if (failed())
        return;
    if (!tokenIs(")")) {
        errorCode = errSyntax;
        return;
    }
    TData answer;
    makeReal(answer, x);
    askInput(answer, argLinks[i]); // unlinked: kindUnanswered, which reads as 0.0
    if (answer.kind == kindEmpty) {
        errorCode = errCalc;
        return;
    }
    if (!accept(toReal(answer), value))
        return;
    nextToken();
}

} // namespace flowkit
