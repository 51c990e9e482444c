/*
 * Answers a query by writing the stored text into the caller's record.
 */
#include "components/TKVisualStrings.h"

namespace flowkit {

void TKVisualStrings::text(TData& d, std::uint16_t)
{
    makeString(d, lines);
}

} // namespace flowkit
