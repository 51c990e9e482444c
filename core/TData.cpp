/*
 * Writes and reads value records whose kind chooses the field that counts. The make functions set
 * the kind, with its field if it has one, and drop the pending link and the chain, so a caller
 * that needs either must keep it first. The conversions to text, real and integer leave the record
 * unchanged. compareValues builds on them: it converts the right side to the kind of the left, so
 * swapping the sides can change the result.
 */
#include "core/TData.h"

#include "core/Extended.h"
#include "core/TextNumbers.h"

#include <cstring>
#include <utility>

namespace flowkit {

void makeEmpty(TData& d)
{
    d.kind = kindEmpty;
    d.pendingEvent = nullptr;
    d.next = nullptr;
}

void makeString(TData& d, std::string s)
{
    d.kind = kindString;
    d.strValue = std::move(s);
    d.pendingEvent = nullptr;
    d.next = nullptr;
}

void makeReal(TData& d, double x)
{
    d.kind = kindReal;
    d.realValue = x;
    d.pendingEvent = nullptr;
    d.next = nullptr;
}

void makeInteger(TData& d, std::int32_t i)
{
    d.kind = kindInteger;
    d.intValue = i;
    d.pendingEvent = nullptr;
    d.next = nullptr;
}

void makeReference(TData& d, std::uint8_t kind, std::int32_t handle)
{
    d.kind = kind;
    d.intValue = handle;
    d.pendingEvent = nullptr;
    d.next = nullptr;
}

std::string toText(const TData& d)
{
    // Empty, array, matrix and unanswered kinds read as no text, and so does a kind with
    // pendingFlag still added (2 + 128 = 130).
    switch (d.kind) {
    case kindInteger:
        return integerToText(d.intValue);
    case kindString:
        return d.strValue;
    case kindReal:
        return realToText(d.realValue);
    default:
        return {};
    }
}

double toReal(const TData& d)
{
    switch (d.kind) {
    case kindReal:
        return d.realValue;
    case kindInteger:
        return d.intValue;
    case kindString:
        return textToReal(d.strValue);
    default:
        return 0.0;
    }
}

std::int32_t toInteger(const TData& d)
{
    switch (d.kind) {
    case kindInteger:
        return d.intValue;
    case kindString:
        return textToInteger(d.strValue);
    case kindReal: {
        // Rounded to a signed 64-bit integer, of which the low 32 bits are kept. A real
        // that cannot be rounded into 64 bits (beyond the range, or not finite) gives 0.
        bool ok = false;
        // 4294967301.0 rounds to 2^32 + 5, whose low 32 bits give 5; the cast below goes through
        // unsigned to drop the high bits.
        const std::int64_t wide = roundToInt64(d.realValue, ok);
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(wide));
    }
    default:
        return 0;
    }
}

namespace {

template <typename T> bool relate(const T& a, const T& b, std::uint8_t relation)
{
    switch (relation) {
    case relEqual:
        return a == b;
    case relLess:
        return a < b;
    case relGreater:
        return a > b;
    case relLessEqual:
        return a <= b;
    case relGreaterEqual:
        return a >= b;
    case relNotEqual:
        return a != b;
    default:
        return false;
    }
}

// Compares two texts as zero-terminated byte strings with "a".."z" counted as "A".."Z":
// the first differing position decides, and a text that ends first is the smaller.
int compareFolded(const std::string& a, const std::string& b)
{
    auto upper = [](unsigned char c) -> unsigned {
        return (c >= 'a' && c <= 'z') ? c - 'a' + 'A' : c;
    };
    // Lengths stop at the first zero byte, so the ordering ignores what follows it.
    const std::size_t la = std::strlen(a.c_str());
    const std::size_t lb = std::strlen(b.c_str());
    for (std::size_t i = 0;; ++i) {
        const unsigned ca = i < la ? upper(static_cast<unsigned char>(a[i])) : 0;
        const unsigned cb = i < lb ? upper(static_cast<unsigned char>(b[i])) : 0;
        if (ca != cb)
            return ca < cb ? -1 : 1;
        if (ca == 0)
            return 0;
    }
}

} // namespace

bool compareValues(const TData& a, const TData& b, std::uint8_t relation)
{
    switch (a.kind) {
    case kindEmpty:
        return b.kind == kindEmpty;
    case kindInteger:
        // An integer 2 equals a real 2.5 here, as 2.5 rounds to 2; with the real on the left they
        // differ.
        return relate(a.intValue, toInteger(b), relation);
    case kindString: {
        const std::string t = toText(b);
        // Equality is exact, while the orderings fold case: "abc" and "ABC" are not equal, yet
        // both relLessEqual and relGreaterEqual hold.
        if (relation == relEqual)
            return a.strValue == t;
        if (relation == relNotEqual)
            return a.strValue != t;
        if (relation > relNotEqual)
            return false;
        return relate(compareFolded(a.strValue, t), 0, relation);
    }
    case kindReal:
        return relate(a.realValue, toReal(b), relation);
    default:
        return false;
    }
}

} // namespace flowkit
