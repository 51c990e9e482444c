/*
 * Classifies a vibration velocity into a severity letter using a constant table of schemes. A
 * caller finds a scheme by name, or lists the names for a message, then passes the scheme with a
 * velocity to the classifier. Pointers and spans handed out refer to the table itself, so they
 * stay valid and need no freeing.
 */
#include "levels/Zone.h"

#include "levels/DecimalReading.h"

#include <array>

namespace levels {

namespace {

// Each row's boundaries must ascend, because zoneOf stops at the first one not exceeded.
constexpr std::array<ZoneScheme, 8> schemes{{
    {"iso10816-1:I", "small machines (up to 15 kW)", {"0.71", "1.8", "4.5"}},
    {"iso10816-1:II",
     "medium machines (15-75 kW), up to 300 kW on special foundations",
     {"1.12", "2.8", "7.1"}},
    {"iso10816-1:III", "large machines on rigid, heavy foundations", {"1.8", "4.5", "11.2"}},
    {"iso10816-1:IV", "large machines on soft foundations", {"2.8", "7.1", "18"}},
    {"iso20816-3:1-rigid", "large machines, 300 kW-50 MW, rigid", {"2.3", "4.5", "7.1"}},
    {"iso20816-3:1-flexible", "large machines, 300 kW-50 MW, flexible", {"3.5", "7.1", "11"}},
    {"iso20816-3:2-rigid", "medium machines, 15-300 kW, rigid", {"1.4", "2.8", "4.5"}},
    {"iso20816-3:2-flexible", "medium machines, 15-300 kW, flexible", {"2.3", "4.5", "7.1"}},
}};

bool sameName(std::string_view text, std::string_view name)
{
    // Equal lengths keep name[i] in range below and rule out prefix matches.
    if (text.size() != name.size())
        return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Folds ASCII letters only, independent of the locale.
        const auto lower = [](char c) {
            return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
        };
        if (lower(text[i]) != lower(name[i]))
            return false;
    }
    return true;
}

// a <= b for wide reals whose parts do not overlap.
bool atMost(WideReal a, WideReal b)
{
    return a.hi < b.hi || (a.hi == b.hi && a.lo <= b.lo);
}

} // namespace

std::span<const ZoneScheme> zoneSchemes()
{
    return schemes;
}

const ZoneScheme* findZoneScheme(std::string_view name)
{
    for (const ZoneScheme& scheme : schemes)
        if (sameName(name, scheme.name))
            return &scheme;
    return nullptr;
}

std::string knownZoneSchemes()
{
    std::string list;
    for (const ZoneScheme& scheme : schemes) {
        list += list.empty() ? "" : " ";
        list += scheme.name;
    }
    return list;
}

char zoneOf(const ZoneScheme& scheme, WideReal millimetresPerSecond)
{
    char zone = 'A';
    // With boundaries 1.12, 2.8 and 7.1, a velocity of 2.8 passes the first and stops at the
    // second, giving 'B'; 7.2 passes all three and leaves the loop as 'D'.
    for (const char* boundary : scheme.boundaries) {
        WideReal b;
        (void)readWholeDecimal(boundary, '.', b);
        if (atMost(millimetresPerSecond, b))
            return zone;
        ++zone;
    }
    return zone;
}

} // namespace levels
