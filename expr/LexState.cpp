#include "expr/LexState.h"

namespace flowkit {

namespace {

bool isBlank(unsigned char c)
{
    return c == '\t' || c == ' ';
}

bool isDigit(unsigned char c)
{
    return c >= '0' && c <= '9';
}

bool isHexDigit(unsigned char c)
{
    return isDigit(c) || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
}

// "A".."Z", "a".."z", "_" and the bytes 192..255 (Windows-1251 А..я; not Ё, ё).
bool isNameStart(unsigned char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || c >= 192;
}

bool isNameChar(unsigned char c)
{
    return isNameStart(c) || isDigit(c);
}

} // namespace

// The character at the 1-based `index`. Past the text (a formula never set, or a
// position that cannot occur) it reads as the end marker, so reading never leaves the text.
unsigned char LexState::charAt(int index) const
{
    if (index < 1 || static_cast<std::size_t>(index) > text.size())
        return static_cast<unsigned char>(endMarker);
    return static_cast<unsigned char>(text[static_cast<std::size_t>(index) - 1]);
}

void LexState::skipBlanks()
{
    while (isBlank(charAt(pos)))
        ++pos;
}

/* token -> end | name | number | delimiter | comparison | operator */
void LexState::next()
{
    token.clear();
    kind = tkNone;
    skipBlanks();
    const unsigned char c = charAt(pos);
    if (c == static_cast<unsigned char>(endMarker)) {
        kind = tkEnd; // pos stays on the marker: every later call ends here too
        return;
    }
    if (isNameStart(c)) {
        readName();
        return;
    }
    if (isDigit(c) || c == '.' || c == '$') {
        readNumber();
        return;
    }
    switch (c) {
    case '%':
    case '(':
    case ')':
    case ',':
    case '[':
    case ']':
        setToken(static_cast<char>(c));
        ++pos;
        kind = tkDelimiter;
        return;
    case '<':
    case '=':
    case '>':
        readComparison();
        return;
    case '*':
    case '+':
    case '-':
    case '/':
    case '^':
        readOperator();
        return;
    default:
        return; // unreadable: tkNone, empty text, pos stays on the character
    }
}

/* name -> namestart { namestart | digit } */
void LexState::readName()
{
    while (isNameChar(charAt(pos))) {
        unsigned char c = charAt(pos);
        if (c >= 'A' && c <= 'Z')
            c = static_cast<unsigned char>(c - 'A' + 'a');
        token.push_back(static_cast<char>(c));
        ++pos;
    }
    kind = tkName;
}

/* number -> ("$" | "0x") hexdigits | digits ["." digits] [blanks "e" [sign] digits] */
void LexState::readNumber()
{
    const unsigned char c = charAt(pos);
    if (c == '$' || (c == '0' && charAt(pos + 1) == 'x')) {
        pos = static_cast<std::int16_t>(pos + (c == '$' ? 1 : 2));
        while (isHexDigit(charAt(pos))) {
            token.push_back(static_cast<char>(charAt(pos)));
            ++pos;
        }
        if (!token.empty())
            kind = tkHex;
        return;
    }

    readDigits();
    kind = tkInteger;
    if (charAt(pos) == '.') {
        token.push_back('.');
        ++pos;
        readDigits();
        if (is(".")) {
            kind = tkNone;
            return;
        }
        kind = tkReal;
    }

    skipBlanks(); // stays consumed even when no exponent follows
    const unsigned char e = charAt(pos);
    if (e != 'E' && e != 'e')
        return;
    token.push_back(static_cast<char>(e));
    ++pos;
    skipBlanks();
    const unsigned char sign = charAt(pos);
    if (sign == '+' || sign == '-') {
        token.push_back(static_cast<char>(sign));
        ++pos;
        skipBlanks();
    }
    if (!isDigit(charAt(pos))) {
        kind = tkNone; // '2e', '2e+': the partial text stays
        return;
    }
    readDigits();
    kind = tkReal;
}

// Appends the digits from pos to the token.
void LexState::readDigits()
{
    while (isDigit(charAt(pos))) {
        token.push_back(static_cast<char>(charAt(pos)));
        ++pos;
    }
}

/* comparison -> "<" | "=" | ">" | "<=" | ">=" */
void LexState::readComparison()
{
    const unsigned char c = charAt(pos);
    ++pos;
    kind = tkDelimiter;
    // "<=" and ">=" are one token each, written "{" and "}"; "=" followed by "=" is two.
    if (charAt(pos) == '=' && c != '=') {
        setToken(c == '<' ? '{' : '}');
        ++pos;
        return;
    }
    setToken(static_cast<char>(c));
}

/* operator -> ("*" | "+" | "-" | "/" | "^") blanks, not followed by a sign */
void LexState::readOperator()
{
    setToken(static_cast<char>(charAt(pos)));
    ++pos;
    skipBlanks();
    const unsigned char next = charAt(pos);
    if (next == '+' || next == '-') {
        token.clear(); // the sign is left unread
        return;
    }
    kind = tkOperator;
}

// The token becomes the one character c. Written as clear and push_back, not as an
// assignment of a literal: GCC 12 at -O3 inlines std::string::operator= there and warns
// (-Werror=restrict) about an overlap that cannot happen.
void LexState::setToken(char c)
{
    token.clear();
    token.push_back(c);
}

} // namespace flowkit
