// Positions in a text that a window system holds as UTF-16, counted its way and ours. The
// window system counts UTF-16 units, with one for each line break character it stores; we
// count Windows-1251 characters (one for a pair of surrogates, which becomes one "?") and
// `breakWidth` for each "\n" (2 where the system stores a line break as "\n" alone and we
// show it as "\r\n"; 1 where it stores "\r\n" itself). Both are clamped to the text.
#pragma once

#include <string_view>

namespace flowkit {

int fromUnitPosition(std::u16string_view text, int position, int breakWidth);
// A position inside a line break or a pair of surrogates goes to its start.
int toUnitPosition(std::u16string_view text, int position, int breakWidth);

} // namespace flowkit
