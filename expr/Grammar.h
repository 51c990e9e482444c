// The grammar of the formula language: one operation per precedence level, each opening
// with the rule it reads, over the lexer state. Every level returns as soon as it sees an
// error after a sub-phrase, so the error code and the lexer position travel up unchanged.
//
// What a phrase does is left to `Mode`: the one-pass reading computes each value as it is
// read (OnePass.h); the compiler writes the operations into a program in the same order,
// each with the position the one-pass reading would report (ProgramCompiler.h). Mode
// supplies the Value and Reference types and one operation per kind of phrase, each
// returning an error code (errNone to go on). Internal to the formula engine.
#pragma once

#include "core/TextNumbers.h"
#include "expr/ErrorCode.h"
#include "expr/FormulaLimit.h"
#include "expr/Functions.h"
#include "expr/LexState.h"
#include "expr/Operations.h"

#include <cstdint>
#include <numbers>

namespace flowkit {

template <class Mode> class Grammar
{
public:
    using Value = typename Mode::Value;
    using Reference = typename Mode::Reference;

    // `text` ends with the end marker; `argCount` arguments can be named.
    Grammar(std::string_view text, std::int32_t argCount, Mode& mode)
        : ls(text), mode_(mode), argCount_(argCount)
    {
    }

    /* formula -> comparison end */
    void run(Value& value)
    {
        ls.next();
        parseComparison(value);
        if (errorCode == errNone && ls.kind != tkEnd)
            errorCode = errSyntax; // text left over, as in '2 3' or '2)'
    }

    LexState ls;
    std::int16_t errorCode = errNone;
    bool nestedTooDeep = false; // the syntax error is the nesting bound's

private:
    bool failed() const { return errorCode >= 0; }

    // Records `code` unless it is errNone; true when it is an error.
    bool fail(std::int16_t code)
    {
        if (code == errNone)
            return false;
        errorCode = code;
        return true;
    }

    // Like Lua's enterlevel: one level per bracketed phrase, against a named limit.
    bool enterLevel()
    {
        if (nesting_ >= maxNesting) {
            errorCode = errSyntax;
            nestedTooDeep = true;
            return false;
        }
        ++nesting_;
        return true;
    }
    void leaveLevel() { --nesting_; }

    /* comparison -> sum { ("<" | ">" | "<=" | ">=" | "=") sum } */
    void parseComparison(Value& value)
    {
        if (!enterLevel())
            return;
        parseSum(value);
        while (!failed()) {
            BinaryOp op;
            if (ls.is("<"))
                op = BinaryOp::less;
            else if (ls.is(">"))
                op = BinaryOp::greater;
            else if (ls.is("{"))
                op = BinaryOp::lessEqual;
            else if (ls.is("}"))
                op = BinaryOp::greaterEqual;
            else if (ls.is("="))
                op = BinaryOp::equal;
            else
                break;
            ls.next();
            Value right{};
            parseSum(right);
            if (failed() || fail(mode_.binary(op, value, right, ls.pos)))
                break;
        }
        leaveLevel();
    }

    /* sum -> product { ("+" | "-") product } */
    void parseSum(Value& value)
    {
        parseProduct(value);
        if (failed())
            return;
        while (ls.is("+") || ls.is("-")) {
            const BinaryOp op = ls.token[0] == '+' ? BinaryOp::add : BinaryOp::subtract;
            ls.next();
            Value right{};
            parseProduct(right);
            if (failed() || fail(mode_.binary(op, value, right, ls.pos)))
                return;
        }
    }

    /* product -> power { ("*" | "/" | "div" | "mod") power } */
    void parseProduct(Value& value)
    {
        parsePower(value);
        if (failed())
            return;
        while (true) {
            BinaryOp op;
            if (ls.is("*"))
                op = BinaryOp::multiply;
            else if (ls.is("/"))
                op = BinaryOp::divide;
            else if (ls.is("div"))
                op = BinaryOp::intDivide;
            else if (ls.is("mod"))
                op = BinaryOp::modulo;
            else
                return;
            ls.next();
            Value right{};
            parsePower(right);
            if (failed() || fail(mode_.binary(op, value, right, ls.pos)))
                return;
        }
    }

    /* power -> sign { "^" sign }    (left-associative: 2^3^2 = 64) */
    void parsePower(Value& value)
    {
        parseSign(value);
        if (failed())
            return;
        bool chained = false;
        while (ls.is("^")) {
            if (chained && !Mode::chainsPowers) {
                errorCode = errSyntax; // a mode that cannot follow a chain gives up
                return;
            }
            chained = true;
            ls.next();
            Value exponent{};
            parseSign(exponent);
            if (failed())
                return;
            // A failed power does not return here: the loop test is made again, so a
            // following "^" reads its operand before the error propagates.
            errorCode = mode_.power(value, exponent, ls.pos);
        }
    }

    /* sign -> ["-" | "+"] logic */
    void parseSign(Value& value)
    {
        const bool negative = ls.is("-");
        if (negative || ls.is("+"))
            ls.next();
        parseLogic(value);
        if (negative && !failed())
            mode_.negate(value);
    }

    /* logic -> primary { ("and" | "or" | "xor") primary } */
    void parseLogic(Value& value)
    {
        parsePrimary(value);
        if (failed())
            return;
        while (true) {
            BinaryOp op;
            if (ls.is("and"))
                op = BinaryOp::logicAnd;
            else if (ls.is("or"))
                op = BinaryOp::logicOr;
            else if (ls.is("xor"))
                op = BinaryOp::logicXor;
            else
                return;
            ls.next();
            Value right{};
            parsePrimary(right);
            if (failed() || fail(mode_.binary(op, value, right, ls.pos)))
                return;
        }
    }

    /* primary -> argument | "(" comparison ")" | number | hex | "pi" | "e" | call */
    void parsePrimary(Value& value)
    {
        if (ls.is("%")) {
            parseArgument(value);
            return;
        }
        if (ls.is("(")) {
            ls.next();
            parseComparison(value);
            if (failed())
                return;
            if (!ls.is(")")) {
                errorCode = errSyntax;
                return;
            }
            ls.next();
            return;
        }
        switch (ls.kind) {
        case tkName:
            if (ls.is("pi")) {
                mode_.constant(std::numbers::pi, value);
            } else if (ls.is("e")) {
                mode_.constant(std::numbers::e, value);
            } else if (const FunctionEntry* f = findFunction(ls.token); f != nullptr) {
                callFunction(*f, value);
                if (failed())
                    return;
            } else {
                errorCode = errSyntax; // the name is left current
                return;
            }
            ls.next();
            return;
        case tkReal:
        case tkInteger:
            // '1e99999' reads as an infinity: a calculation error just after the number.
            if (fail(mode_.number(textToReal(ls.token), value, ls.pos)))
                return;
            ls.next();
            return;
        case tkHex: {
            // Each digit shifts the 32-bit word left by four bits and fills the low four;
            // digits beyond the eighth push the leading ones out. Read as signed.
            std::uint32_t word = 0;
            for (const char c : ls.token) {
                const int digit = c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10;
                word = (word << 4) | static_cast<std::uint32_t>(digit);
            }
            mode_.constant(static_cast<std::int32_t>(word), value);
            ls.next();
            return;
        }
        default:
            errorCode = errSyntax;
            return;
        }
    }

    /* argument -> "%" integer [ "[" comparison ["," comparison] "]" | "(" comparison ")" ] */
    void parseArgument(Value& value)
    {
        ls.next();
        if (ls.kind != tkInteger) {
            errorCode = errSyntax;
            return;
        }
        // The decimal value of the digits, saturated far above every argCount.
        std::int64_t n = 0;
        for (const char c : ls.token) {
            n = n * 10 + (c - '0');
            if (n > INT32_MAX)
                break;
        }
        if (n == 0) {
            if (fail(mode_.lastResult(value, ls.pos)))
                return;
            ls.next();
            return;
        }
        if (n > argCount_) {
            errorCode = errSyntax;
            return;
        }
        const auto i = static_cast<std::size_t>(n - 1);
        ls.next();
        if (ls.is("["))
            readIndexedArgument(i, value);
        else if (ls.is("("))
            readParameterArgument(i, value);
        else
            fail(mode_.plain(i, value, ls.pos)); // the token after the number stays current
    }

    // '%N[i]' and '%N[i, j]': one item of the array or matrix argument N gives. The array
    // or matrix is asked for before the "]" is looked at.
    void readIndexedArgument(std::size_t i, Value& value)
    {
        ls.next();
        Value first{};
        parseComparison(first);
        if (failed())
            return;
        Reference reference{};
        if (!ls.is(",")) {
            if (fail(mode_.askArray(i, reference, ls.pos)))
                return;
            if (!ls.is("]")) {
                errorCode = errSyntax;
                return;
            }
            if (fail(mode_.arrayItem(i, reference, first, value, ls.pos)))
                return;
            ls.next();
            return;
        }
        if (fail(mode_.askMatrix(i, reference, ls.pos)))
            return;
        ls.next();
        parseComparison(value);
        if (failed())
            return;
        if (!ls.is("]")) {
            errorCode = errSyntax;
            return;
        }
        if (fail(mode_.matrixItem(reference, first, value, ls.pos)))
            return;
        ls.next();
    }

    // '%N(x)': the provider answers for x.
    void readParameterArgument(std::size_t i, Value& value)
    {
        ls.next();
        Value x{};
        parseComparison(x);
        if (failed())
            return;
        if (!ls.is(")")) {
            errorCode = errSyntax;
            return;
        }
        if (fail(mode_.parameter(i, x, value, ls.pos)))
            return;
        ls.next();
    }

    // Reads one more argument after a ",": the token after it, then a whole comparison.
    bool readFurtherArgument(Value& value)
    {
        ls.next();
        parseComparison(value);
        return !failed();
    }

    /* call -> name "(" comparison { "," comparison } ")"    (the name is current) */
    void callFunction(const FunctionEntry& f, Value& value)
    {
        ls.next();
        if (!ls.is("(")) {
            errorCode = errSyntax;
            return;
        }
        ls.next();
        parseComparison(value);
        if (failed())
            return;
        Value y{}; // the second argument or the step; 0 for the others
        switch (f.form) {
        case ArgumentForm::two:
            if (!ls.is(",")) {
                errorCode = errSyntax;
                return;
            }
            if (!readFurtherArgument(y))
                return;
            break;
        case ArgumentForm::optionalStep:
            if (ls.is(",")) {
                if (!readFurtherArgument(y))
                    return;
            } else {
                mode_.constant(1.0, y);
            }
            break;
        case ArgumentForm::oneOrMore:
            while (ls.is(",")) {
                if (!readFurtherArgument(y))
                    return;
                mode_.pick(f, value, y);
            }
            break;
        case ArgumentForm::one:
            break; // a "," after the argument fails at the ")" test
        }
        // The domain test comes before the ")" test.
        if (fail(mode_.call(f, value, y, ls.pos)))
            return;
        if (!ls.is(")"))
            errorCode = errSyntax;
    }

    Mode& mode_;
    std::int32_t argCount_;
    int nesting_ = 0;
};

} // namespace flowkit
