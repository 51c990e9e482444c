/*
 * Each function turns a stored setting number into a window-layer style by using it as an index
 * into its own table, so the order of a table's entries must match the numbering of the constants
 * in StoredStyles.h.
 */
#include "components/StoredStyles.h"

namespace flowkit {

namespace {

// The style numbered `stored` in `styles`, else `fallback`.
template <class Style, int count>
Style fromTable(int stored, const Style (&styles)[count], Style fallback)
{
    // Both bounds are tested before the number is used as an index: with the three entries of
    // `looks`, 2 gives Look::keep, while 3 and -1 give the fallback. `count` is deduced from the
    // table, so it follows the table's length.
    return stored >= 0 && stored < count ? styles[stored] : fallback;
}

} // namespace

Look lookOf(int stored)
{
    static constexpr Look looks[] = {Look::sunken, Look::flat, Look::keep};
    return fromTable(stored, looks, Look::keep);
}

Alignment alignmentOf(int stored)
{
    static constexpr Alignment alignments[] = {Alignment::left, Alignment::right,
                                               Alignment::center};
    return fromTable(stored, alignments, Alignment::left);
}

Cursor cursorOf(int stored)
{
    static constexpr Cursor cursors[] = {Cursor::none,  Cursor::arrow, Cursor::iBeam,
                                         Cursor::cross, Cursor::hand,  Cursor::wait};
    return fromTable(stored, cursors, Cursor::none);
}

BorderStyle borderStyleOf(int stored)
{
    static constexpr BorderStyle styles[] = {BorderStyle::none, BorderStyle::single,
                                             BorderStyle::sizeable, BorderStyle::dialog};
    return fromTable(stored, styles, BorderStyle::sizeable);
}

ScrollBars scrollBarsOf(int stored)
{
    static constexpr ScrollBars bars[] = {ScrollBars::none, ScrollBars::horizontal,
                                          ScrollBars::vertical, ScrollBars::both};
    return fromTable(stored, bars, ScrollBars::none);
}

} // namespace flowkit
