/*
 * Maps a look to an edge width; keep gives 2 when created sunken, else 0.
 */
#include "win/ControlState.h"

namespace flowkit {

int edgeWidth(Look look, bool createdSunken)
{
    if (look == Look::sunken)
        return 2;
    if (look == Look::flat)
        return createdSunken ? 1 : 0;
    return createdSunken ? 2 : 0;
}

} // namespace flowkit
