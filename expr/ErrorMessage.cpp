#include "expr/ErrorMessage.h"

#include "core/TextNumbers.h"

namespace flowkit {

namespace {

// "Ошибка синтаксиса в элементе MathEval\r\nОбнаружена в позиции " in Windows-1251.
constexpr const char* syntaxText =
    "\xCE\xF8\xE8\xE1\xEA\xE0 \xF1\xE8\xED\xF2\xE0\xEA\xF1\xE8\xF1\xE0 \xE2 "
    "\xFD\xEB\xE5\xEC\xE5\xED\xF2\xE5 MathEval\r\n"
    "\xCE\xE1\xED\xE0\xF0\xF3\xE6\xE5\xED\xE0 \xE2 \xEF\xEE\xE7\xE8\xF6\xE8\xE8 ";

// "Ошибка вычисления в элементе MathEval\r\nОбнаружена в позиции " in Windows-1251.
constexpr const char* calcText =
    "\xCE\xF8\xE8\xE1\xEA\xE0 \xE2\xFB\xF7\xE8\xF1\xEB\xE5\xED\xE8\xFF \xE2 "
    "\xFD\xEB\xE5\xEC\xE5\xED\xF2\xE5 MathEval\r\n"
    "\xCE\xE1\xED\xE0\xF0\xF3\xE6\xE5\xED\xE0 \xE2 \xEF\xEE\xE7\xE8\xF6\xE8\xE8 ";

} // namespace

std::string errorMessage(std::int16_t errorCode, std::int16_t position)
{
    return std::string(errorCode == errSyntax ? syntaxText : calcText) + integerToText(position);
}

} // namespace flowkit
