// TData: the value record that travels along every link, and its conversions between
// kinds. The text conversions it uses live in TextNumbers.h.
#pragma once

#include <cstdint>
#include <string>

namespace flowkit {

struct TK_Event;

// Kind codes, tested by numeric value everywhere.
constexpr std::uint8_t kindEmpty = 0;
constexpr std::uint8_t kindInteger = 1;
constexpr std::uint8_t kindString = 2;
constexpr std::uint8_t kindReal = 7;
constexpr std::uint8_t kindArray = 13;
constexpr std::uint8_t kindMatrix = 16;
constexpr std::uint8_t kindUnanswered = 21;
// Added to the kind while a deferred output waits to be fired (see deferOutput).
constexpr std::uint8_t pendingFlag = 128;

struct TData
{
    std::uint8_t kind = kindEmpty;
    std::int32_t intValue = 0; // integer; or the array / matrix reference
    std::string strValue;      // Windows-1251 bytes
    double realValue = 0.0;
    const TK_Event* pendingEvent = nullptr; // not owned
    TData* next = nullptr;                  // next value of a multi-value chain; not owned
};

// The setters change exactly the fields named; the others keep what they held (the
// formula engine relies on an empty record that still carries its text and integer).
void makeEmpty(TData& d);
void makeString(TData& d, std::string s);
void makeReal(TData& d, double x);
void makeInteger(TData& d, std::int32_t i);
// d := the reference `handle` to an array or matrix, of kind kindArray or kindMatrix.
void makeReference(TData& d, std::uint8_t kind, std::int32_t handle);

std::string toText(const TData& d);
double toReal(const TData& d);
std::int32_t toInteger(const TData& d);

// Relation codes of compareValues.
constexpr std::uint8_t relEqual = 0;
constexpr std::uint8_t relLess = 1;
constexpr std::uint8_t relGreater = 2;
constexpr std::uint8_t relLessEqual = 3;
constexpr std::uint8_t relGreaterEqual = 4;
constexpr std::uint8_t relNotEqual = 5;

// Compares a with b under `relation`; the kind of a chooses the mode and b is converted
// to it. Unknown kinds and relations give false.
bool compareValues(const TData& a, const TData& b, std::uint8_t relation);

} // namespace flowkit
