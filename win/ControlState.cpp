#include "win/ControlState.h"

namespace flowkit {

int edgeWidth(int look, bool createdSunken)
{
    if (look == lookSunken)
        return 2;
    if (look == lookFlat)
        return createdSunken ? 1 : 0;
    return createdSunken ? 2 : 0;
}

} // namespace flowkit
