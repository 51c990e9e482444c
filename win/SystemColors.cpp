/*
 * Looks up a system colour's palette role and text colour in one small table, by the low byte of
 * the colour.
 */
#include "win/SystemColors.h"

namespace flowkit {

namespace {

struct SystemColor
{
    std::uint8_t number;
    PaletteRole role;
    std::uint8_t textNumber; // the text over it
};

constexpr SystemColor systemColors[] = {
    {5, PaletteRole::base, 8},       {8, PaletteRole::text, 5},
    {15, PaletteRole::window, 18},   {18, PaletteRole::windowText, 15},
    {22, PaletteRole::midlight, 18},
};

constexpr std::uint8_t buttonFace = 15;

const SystemColor& find(TColor c)
{
    for (const SystemColor& s : systemColors)
        if (s.number == (c & 0xFFu))
            return s;
    // An unlisted number such as 7 is looked up again as 15; the table must keep that entry, or
    // this would recurse without end.
    return find(systemColor(buttonFace));
}

} // namespace

PaletteRole paletteRole(TColor c)
{
    return find(c).role;
}

TColor textColor(TColor font, TColor background)
{
    if (font == rgbColor(0, 0, 0) && isSystemColor(background))
        return systemColor(find(background).textNumber);
    return font;
}

} // namespace flowkit
