// nextToken, token by token: kind, text and the read position after each call.
#include "TKMathEval.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace flowkit;

namespace {

struct Token
{
    std::uint8_t kind;
    std::string text;
    int posAfter; // 1-based read position after the call
};

struct LexCase
{
    std::string formula;
    std::vector<Token> tokens; // the calls made, in order
};

void expectTokens(const LexCase& c)
{
    TKMathEval m;
    m.setFormula(c.formula);
    m.pos = 1;
    for (std::size_t i = 0; i < c.tokens.size(); ++i) {
        m.nextToken();
        const Token& t = c.tokens[i];
        EXPECT_EQ(m.tokenKind, t.kind) << "'" << c.formula << "' token " << i;
        EXPECT_EQ(m.token, t.text) << "'" << c.formula << "' token " << i;
        EXPECT_EQ(m.pos, t.posAfter) << "'" << c.formula << "' token " << i;
    }
}

TEST(Lexer, EndAndBlanks)
{
    const LexCase cases[] = {
        {"", {{tkEnd, "", 1}, {tkEnd, "", 1}}},
        {"   ", {{tkEnd, "", 4}}},
        {"\t \t", {{tkEnd, "", 4}}},
        // An end marker inside the text ends the formula there.
        {std::string("1\x01") + "2", {{tkInteger, "1", 2}, {tkEnd, "", 2}, {tkEnd, "", 2}}},
        // Other control characters are no blanks.
        {"\n1", {{tkNone, "", 1}, {tkNone, "", 1}}},
        {"\r", {{tkNone, "", 1}}},
    };
    for (const auto& c : cases)
        expectTokens(c);
}

TEST(Lexer, Names)
{
    const LexCase cases[] = {
        {"ABC_1", {{tkName, "abc_1", 6}, {tkEnd, "", 6}}},
        {"_x", {{tkName, "_x", 3}}},
        {"1abc", {{tkInteger, "1", 2}, {tkName, "abc", 5}}},
        // Cyrillic letters (Windows-1251 \xC0..\xFF) keep their case.
        {"\xC0\xE1\xE2", {{tkName, "\xC0\xE1\xE2", 4}}},
        {"\xDF\xFF"
         "Z9",
         {{tkName,
           "\xDF\xFF"
           "z9",
           5}}},
        // Ё and ё (\xA8, \xB8) are not letters here.
        {"\xA8", {{tkNone, "", 1}}},
        {"a\xB8", {{tkName, "a", 2}, {tkNone, "", 2}}},
        // Blanks after a name are not consumed.
        {"x  )", {{tkName, "x", 2}, {tkDelimiter, ")", 5}}},
        {"SIN", {{tkName, "sin", 4}}},
    };
    for (const auto& c : cases)
        expectTokens(c);
}

TEST(Lexer, DecimalNumbers)
{
    const LexCase cases[] = {
        {"12", {{tkInteger, "12", 3}}},
        {"12.5", {{tkReal, "12.5", 5}}},
        {".5", {{tkReal, ".5", 3}}},
        {"5.", {{tkReal, "5.", 3}}},
        {"1e5", {{tkReal, "1e5", 4}}},
        {"1 E +5", {{tkReal, "1E+5", 7}}},
        {"2 e - 3", {{tkReal, "2e-3", 8}}},
        {".", {{tkNone, ".", 2}, {tkEnd, "", 2}}},
        {". 5", {{tkNone, ".", 2}, {tkInteger, "5", 4}}},
        {"1e", {{tkNone, "1e", 3}}},
        {"1e+", {{tkNone, "1e+", 4}}},
        {"1e x", {{tkNone, "1e", 4}, {tkName, "x", 5}}},
        {"1.2.3", {{tkReal, "1.2", 4}, {tkReal, ".3", 6}}},
        {"1e5x", {{tkReal, "1e5", 4}, {tkName, "x", 5}}},
        // Blanks after a number are consumed with it, even without an exponent.
        {"3  )", {{tkInteger, "3", 4}, {tkDelimiter, ")", 5}}},
        // No blanks are consumed after the exponent's digits.
        {"1e5  )", {{tkReal, "1e5", 4}, {tkDelimiter, ")", 7}}},
        {"007", {{tkInteger, "007", 4}}},
    };
    for (const auto& c : cases)
        expectTokens(c);
}

TEST(Lexer, HexadecimalNumbers)
{
    const LexCase cases[] = {
        {"$1F", {{tkHex, "1F", 4}}},
        {"0x1f", {{tkHex, "1f", 5}}},
        {"$", {{tkNone, "", 2}, {tkEnd, "", 2}}},
        {"0x", {{tkNone, "", 3}}},
        {"0xg", {{tkNone, "", 3}, {tkName, "g", 4}}},
        {"0X1F", {{tkInteger, "0", 2}, {tkName, "x1f", 5}}},
        // No blanks after a hexadecimal number, and no exponent.
        {"$1 )", {{tkHex, "1", 3}, {tkDelimiter, ")", 5}}},
        {"$1e5", {{tkHex, "1e5", 5}}},
        {"$ 1", {{tkNone, "", 2}, {tkInteger, "1", 4}}},
    };
    for (const auto& c : cases)
        expectTokens(c);
}

TEST(Lexer, DelimitersAndComparisons)
{
    const LexCase cases[] = {
        {"%()", {{tkDelimiter, "%", 2}, {tkDelimiter, "(", 3}, {tkDelimiter, ")", 4}}},
        {",[]", {{tkDelimiter, ",", 2}, {tkDelimiter, "[", 3}, {tkDelimiter, "]", 4}}},
        {"<=", {{tkDelimiter, "{", 3}}},
        {">=", {{tkDelimiter, "}", 3}}},
        {"< =", {{tkDelimiter, "<", 2}, {tkDelimiter, "=", 4}}},
        {"=<", {{tkDelimiter, "=", 2}, {tkDelimiter, "<", 3}}},
        {"==", {{tkDelimiter, "=", 2}, {tkDelimiter, "=", 3}}},
        {"<>", {{tkDelimiter, "<", 2}, {tkDelimiter, ">", 3}}},
        {"=>", {{tkDelimiter, "=", 2}, {tkDelimiter, ">", 3}}},
        // "{" and "}" typed into a formula are not read.
        {"{", {{tkNone, "", 1}}},
        {"}", {{tkNone, "", 1}}},
    };
    for (const auto& c : cases)
        expectTokens(c);
}

TEST(Lexer, Operators)
{
    const LexCase cases[] = {
        {"*+", {{tkNone, "", 2}}},
        {"+ 1", {{tkOperator, "+", 3}, {tkInteger, "1", 4}}},
        {"2*-3", {{tkInteger, "2", 2}, {tkNone, "", 3}, {tkOperator, "-", 4}}},
        {"2--3", {{tkInteger, "2", 2}, {tkNone, "", 3}}},
        {"2^ -1", {{tkInteger, "2", 2}, {tkNone, "", 4}}},
        {"/ ^", {{tkOperator, "/", 3}, {tkOperator, "^", 4}}},
        {"-(", {{tkOperator, "-", 2}, {tkDelimiter, "(", 3}}},
    };
    for (const auto& c : cases)
        expectTokens(c);
}

TEST(Lexer, UnreadableCharacters)
{
    const LexCase cases[] = {
        {"a # b", {{tkName, "a", 2}, {tkNone, "", 3}, {tkNone, "", 3}}},
        {std::string(1, '\0'), {{tkNone, "", 1}}},
        {"!", {{tkNone, "", 1}}},
        {"\"", {{tkNone, "", 1}}},
        {"&", {{tkNone, "", 1}}},
        {"'", {{tkNone, "", 1}}},
        {":", {{tkNone, "", 1}}},
        {";", {{tkNone, "", 1}}},
        {"?", {{tkNone, "", 1}}},
        {"@", {{tkNone, "", 1}}},
        {"\\", {{tkNone, "", 1}}},
        {"`", {{tkNone, "", 1}}},
        {"|", {{tkNone, "", 1}}},
        {"~", {{tkNone, "", 1}}},
        {"\x7F", {{tkNone, "", 1}}},
        {"\x80", {{tkNone, "", 1}}},
        {"\xBF", {{tkNone, "", 1}}},
    };
    for (const auto& c : cases)
        expectTokens(c);
}

TEST(Lexer, FormulaNeverSetReadsAsEmpty)
{
    TKMathEval m;
    m.pos = 1;
    m.nextToken();
    EXPECT_EQ(m.tokenKind, tkEnd);
    EXPECT_EQ(m.pos, 1);
}

} // namespace
