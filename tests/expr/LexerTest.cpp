// The lexer seen through the engine: where reading stops (the reported position) and what
// the tokens read as (the value) show how the text is cut into tokens.
#include "tests/expr/Tables.h"

#include <string>
#include <vector>

using namespace flowkit;
using namespace exprtest;

namespace {

struct LexRow
{
    std::string formula;
    double value = 0; // when code is errNone
    std::int16_t code = errNone;
    std::int16_t position = -1;
};

void expectRows(const std::vector<LexRow>& rows)
{
    for (const auto& row : rows) {
        const auto r = evaluate(row.formula);
        EXPECT_EQ(r.errorCode, row.code) << "'" << row.formula << "'";
        EXPECT_EQ(r.position, row.position) << "'" << row.formula << "'";
        if (row.code == errNone) {
            EXPECT_EQ(bits(r.value), bits(row.value)) << "'" << row.formula << "'";
        }
    }
}

TEST(Lexer, EndAndBlanks)
{
    // An empty text or blanks alone: the end at once. An end marker inside the text ends the
    // formula there; other control characters are no blanks.
    expectRows({
        {"", 0, errSyntax, 0},
        {"   ", 0, errSyntax, 3},
        {"\t \t", 0, errSyntax, 3},
        {std::string("1\x01") + "2", 1},
        {std::string("1\x01") + ")", 1},
        {"\n1", 0, errSyntax, 0},
        {"\r", 0, errSyntax, 0},
        {"1\n", 0, errSyntax, 1},
        {" 1 ", 1},
    });
}

TEST(Lexer, Names)
{
    // Names run over letters, digits and "_" with the ASCII capitals lowered; Cyrillic letters
    // (\xC0..\xFF) keep their case, and \xA8, \xB8 are no letters. Blanks after a name are not
    // consumed.
    expectRows({
        {"ABC_1", 0, errSyntax, 5},
        {"_x", 0, errSyntax, 2},
        {"1abc", 0, errSyntax, 4},
        {"\xC0\xE1\xE2", 0, errSyntax, 3},
        {"\xDF\xFF"
         "Z9",
         0, errSyntax, 4},
        {"\xA8", 0, errSyntax, 0},
        {"a\xB8", 0, errSyntax, 1},
        {"x  )", 0, errSyntax, 1},
        {"SIN", 0, errSyntax, 3},
        {"SIN(0)", 0},
        {"PI", 3.1415926535897931},
        {"2 DIV 2", 1},
        {"sin  (0) + 1", 1},
    });
}

TEST(Lexer, DecimalNumbers)
{
    // Blanks after a number are consumed with it, also inside an exponent ('1 E +5'), but not
    // after the exponent's digits; '.', '1e' and '1e+' are no numbers.
    expectRows({
        {"12", 12},
        {"12.5", 12.5},
        {".5", 0.5},
        {"5.", 5},
        {"1e5", 100000},
        {"1 E +5", 100000},
        {"2 e - 3", 0.002},
        {".", 0, errSyntax, 1},
        {". 5", 0, errSyntax, 1},
        {"1e", 0, errSyntax, 2},
        {"1e+", 0, errSyntax, 3},
        {"1e x", 0, errSyntax, 3},
        {"1.2.3", 0, errSyntax, 5},
        {"1e5x", 0, errSyntax, 4},
        {"3  )", 0, errSyntax, 4},
        {"1e5  )", 0, errSyntax, 6},
        {"007", 7},
        {"(3  )", 3},
        {"(1e5  )", 100000},
        {"2.5e-1", 0.25},
        {"1E+2 * 2", 200},
    });
}

TEST(Lexer, HexadecimalNumbers)
{
    // '$' or a lower-case '0x', then hexadecimal digits; no blanks after them and no exponent.
    expectRows({
        {"$1F", 31},
        {"0x1f", 31},
        {"$", 0, errSyntax, 1},
        {"0x", 0, errSyntax, 2},
        {"0xg", 0, errSyntax, 2},
        {"0X1F", 0, errSyntax, 4},
        {"$1 )", 0, errSyntax, 4},
        {"$1e5", 485},
        {"$ 1", 0, errSyntax, 1},
        {"($1 )", 1},
        {"$ff+1", 256},
        {"0x10 + 1", 17},
    });
}

TEST(Lexer, DelimitersAndComparisons)
{
    // '<=' and '>=' are one token each; '< =', '==', '<>' and '=>' are two. '{' and '}' typed
    // into a formula are not read.
    expectRows({
        {"%()", 0, errSyntax, 2},
        {",[]", 0, errSyntax, 1},
        {"<=", 0, errSyntax, 2},
        {">=", 0, errSyntax, 2},
        {"< =", 0, errSyntax, 1},
        {"=<", 0, errSyntax, 1},
        {"==", 0, errSyntax, 1},
        {"<>", 0, errSyntax, 1},
        {"=>", 0, errSyntax, 1},
        {"{", 0, errSyntax, 0},
        {"}", 0, errSyntax, 0},
        {"1 <= 1", 1},
        {"2 >= 3", 0},
        {"1 < = 1", 0, errSyntax, 5},
        {"1 == 1", 0, errSyntax, 4},
        {"1 => 1", 0, errSyntax, 4},
        {"1 {", 0, errSyntax, 2},
    });
}

TEST(Lexer, Operators)
{
    // An operator consumes the blanks after it and refuses a sign that follows.
    expectRows({
        {"*+", 0, errSyntax, 1},
        {"+ 1", 1},
        {"2*-3", 0, errSyntax, 2},
        {"2--3", 0, errSyntax, 2},
        {"2^ -1", 0, errSyntax, 3},
        {"/ ^", 0, errSyntax, 2},
        {"-(", 0, errSyntax, 2},
        {"2 * +3", 0, errSyntax, 4},
        {"- 1", -1},
        {"-(1)", -1},
        {"2 -  3", -1},
    });
}

TEST(Lexer, UnreadableCharacters)
{
    // Nothing is read: the position stays on the character.
    expectRows({
        {"a # b", 0, errSyntax, 1}, {std::string(1, '\0'), 0, errSyntax, 0},
        {"!", 0, errSyntax, 0},     {"\"", 0, errSyntax, 0},
        {"&", 0, errSyntax, 0},     {"'", 0, errSyntax, 0},
        {":", 0, errSyntax, 0},     {";", 0, errSyntax, 0},
        {"?", 0, errSyntax, 0},     {"@", 0, errSyntax, 0},
        {"\\", 0, errSyntax, 0},    {"`", 0, errSyntax, 0},
        {"|", 0, errSyntax, 0},     {"~", 0, errSyntax, 0},
        {"\x7F", 0, errSyntax, 0},  {"\x80", 0, errSyntax, 0},
        {"\xBF", 0, errSyntax, 0},  {"1 + #", 0, errSyntax, 4},
        {"1 ! 2", 0, errSyntax, 2},
    });
}

} // namespace
