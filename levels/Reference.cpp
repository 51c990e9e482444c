/*
 * Turns the text of a reference into a quantity, an SI size and a text for headers. Names are
 * tried first, and the size text of a match goes through the same reader as a number typed by the
 * user, so both get the same precision and checks. The tool's entry is read that way too and then
 * marked as using the tool's formula.
 */
#include "levels/Reference.h"

#include "levels/DecimalReading.h"
#include "levels/Unit.h"

#include <array>

namespace levels {

namespace {

// The tool's entry must stay first, because toolReference and readReference find it by position.
// Names must be in lower case, since sameName lowers just the typed text, and sizes need '.' as
// their decimal point.
constexpr std::array<NamedReference, 10> named{{
    {"tool", "5e-8 m/s",
     "the default: levels by the tool's own formula, as the window converts them"},
    {"din-v", "5e-8 m/s",
     "ISO 1683:2015 Table 3 note b (structure-borne sound), ISO 1683:1983, DIN 45672-2, "
     "ISO/TS 7849, ISO 9611; national hygiene norms"},
    {"iso-v", "1e-9 m/s", "ISO 1683:2015 Table 3 (the preferred value)"},
    {"ansi-v", "1e-8 m/s", "ANSI S1.8-1969"},
    {"vdb", "2.54e-8 m/s", "1 uin/s, the VdB of US transit vibration assessment"},
    {"iso-a", "1e-6 m/s2", "ISO 1683:2015 Table 3; GOST 23718"},
    {"jis-a", "1e-5 m/s2", "JIS C 1510 vibration level meters; ANSI S1.8-1969"},
    {"ansi-a", "1e-5 m/s2", "the same as jis-a: ANSI S1.8-1969"},
    {"old-a", "3e-4 m/s2", "older national ship and workplace norms"},
    {"iso-d", "1e-12 m", "ISO 1683:2015 Table 3"},
}};

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

bool sameName(std::string_view text, std::string_view name)
{
    if (text.size() != name.size())
        return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
        if (c != name[i])
            return false;
    }
    return true;
}

std::string knownNames()
{
    std::string list;
    for (const NamedReference& reference : named) {
        list += list.empty() ? "" : " ";
        list += reference.name;
    }
    return list;
}

// A number with an optional unit.
bool readSize(std::string_view text, char point, Reference& reference, std::string& error)
{
    const DecimalReading number = readDecimal(text, point);
    if (number.status == NumberStatus::notNumber) {
        error = "not a reference name or a number with a unit; names: " + knownNames();
        return false;
    }
    if (number.status == NumberStatus::beyondRange) {
        error = "number beyond the range of 64-bit reals";
        return false;
    }
    // Rejected here because the size is later divided by or put under a logarithm.
    if (!(number.value.hi > 0.0_x)) {
        error = "a reference must be greater than 0";
        return false;
    }
    std::size_t i = number.length;
    // For "1e-9 m/s" the number takes 4 characters, the blank is skipped and "m/s" is left. Blanks
    // after the unit are not removed, so they make it unknown.
    while (i < text.size() && isBlank(text[i]))
        ++i;
    const std::string_view spelling = text.substr(i);
    const Unit* unit = spelling.empty() ? &siUnit(Quantity::velocity) : findUnit(spelling);
    if (unit == nullptr) {
        error = "unknown unit; units: " + knownUnits();
        return false;
    }
    // Nothing is written to the reference until every check has passed, so a failed read leaves it
    // as it was. "1 um/s2" gives 1 * 1e-6 m/s2.
    reference.quantity = unit->quantity;
    reference.size = number.value * unitSize(*unit);
    reference.toolFormula = false;
    // Keeps the number as typed but the unit by its table name, so "1µm/s²" is shown as "1 um/s2".
    reference.text = std::string(text.substr(0, number.length)) + " " + unit->name;
    return true;
}

} // namespace

std::span<const NamedReference> namedReferences()
{
    return named;
}

Reference toolReference()
{
    Reference reference;
    std::string error;
    (void)readSize(named[0].size, '.', reference, error);
    // Set after the read, because readSize clears the flag.
    reference.toolFormula = true;
    reference.text += " by the tool's formula";
    return reference;
}

bool readReference(std::string_view text, char point, Reference& reference, std::string& error)
{
    for (const NamedReference& candidate : named) {
        if (sameName(text, candidate.name)) {
            // The candidate refers into the table itself, so its address tells which entry it is.
            // "din-v" has the same size but keeps the plain 20 lg definition.
            if (&candidate == &named[0]) {
                reference = toolReference();
                return true;
            }
            // Table sizes are written with '.', whatever decimal point the user's numbers have.
            return readSize(candidate.size, '.', reference, error);
        }
    }
    return readSize(text, point, reference, error);
}

} // namespace levels
