/*
 * Looks units up in one constant table, by spelling or by quantity. Sizes stay decimal text there
 * and are read into a wide real on request, so a size such as 25.4e-6 is not first rounded to a
 * 64-bit real. Pointers and references handed out lead into the table and stay valid for the whole
 * run.
 */
#include "levels/Unit.h"

#include "levels/DecimalReading.h"

#include <array>

namespace levels {

namespace {

// The SI unit of each quantity first; the units added later after the first ones, so
// that the list in messages keeps its order.
constexpr std::array<Unit, 25> units{{
    {"m", Quantity::displacement, "1"},          {"mm", Quantity::displacement, "1e-3"},
    {"um", Quantity::displacement, "1e-6"},      {"nm", Quantity::displacement, "1e-9"},
    {"pm", Quantity::displacement, "1e-12"},     {"mil", Quantity::displacement, "25.4e-6"},
    {"cm", Quantity::displacement, "1e-2"},      {"in", Quantity::displacement, "0.0254"},
    {"uin", Quantity::displacement, "25.4e-9"},  {"m/s", Quantity::velocity, "1"},
    {"mm/s", Quantity::velocity, "1e-3"},        {"um/s", Quantity::velocity, "1e-6"},
    {"nm/s", Quantity::velocity, "1e-9"},        {"in/s", Quantity::velocity, "0.0254"},
    {"uin/s", Quantity::velocity, "25.4e-9"},    {"cm/s", Quantity::velocity, "1e-2"},
    {"ft/s", Quantity::velocity, "0.3048"},      {"m/s2", Quantity::acceleration, "1"},
    {"mm/s2", Quantity::acceleration, "1e-3"},   {"um/s2", Quantity::acceleration, "1e-6"},
    {"g", Quantity::acceleration, "9.80665"},    {"cm/s2", Quantity::acceleration, "1e-2"},
    {"Gal", Quantity::acceleration, "1e-2"},     {"ft/s2", Quantity::acceleration, "0.3048"},
    {"in/s2", Quantity::acceleration, "0.0254"},
}};

// The spelling with "µ" (U+00B5 or U+03BC) as "u" and "²" or "^2" as "2".
std::string plainSpelling(std::string_view spelling)
{
    std::string plain;
    for (std::size_t i = 0; i < spelling.size(); ++i) {
        const std::string_view rest = spelling.substr(i);
        // Each replaced spelling is two bytes long, so the extra step of i passes over the second
        // one. "µm/s²" becomes "um/s2".
        if (rest.starts_with("\xC2\xB5") || rest.starts_with("\xCE\xBC")) {
            plain += 'u';
            ++i;
        } else if (rest.starts_with("\xC2\xB2") || rest.starts_with("^2")) {
            plain += '2';
            ++i;
        } else {
            plain += spelling[i];
        }
    }
    return plain;
}

} // namespace

const Unit* findUnit(std::string_view spelling)
{
    // The longest names have 5 characters, and an alternative spelling takes at most two bytes for
    // one, so no known unit comes near this limit. Longer text is refused before a string is
    // built.
    if (spelling.size() > 16)
        return nullptr;
    const std::string plain = plainSpelling(spelling);
    // Case counts here: "Gal" is found, "gal" is not.
    for (const Unit& unit : units)
        if (plain == unit.name)
            return &unit;
    return nullptr;
}

const Unit& siUnit(Quantity q)
{
    // Takes the first entry of the quantity, which is why the SI unit must lead its group; with
    // "mm" before "m", default displacements would be in millimetres.
    for (const Unit& unit : units)
        if (unit.quantity == q)
            return unit;
    // Reached just for a Quantity value outside the enumerators.
    return units[0];
}

WideReal unitSize(const Unit& unit)
{
    // The status is dropped because the text comes from the table, so a new entry must be a whole
    // decimal with '.'.
    WideReal size;
    (void)readWholeDecimal(unit.size, '.', size);
    return size;
}

std::string knownUnits()
{
    std::string list;
    for (const Quantity q : {Quantity::velocity, Quantity::acceleration, Quantity::displacement}) {
        list += list.empty() ? "" : "; ";
        list += quantityName(q);
        list += ':';
        for (const Unit& unit : units) {
            if (unit.quantity == q) {
                list += ' ';
                list += unit.name;
            }
        }
    }
    return list;
}

} // namespace levels
