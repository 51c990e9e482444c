/*
 * Copies the incoming record afresh for each output, so no chain's changes to it reach the next.
 */
#include "components/TKHub.h"

namespace flowkit {

void TKHub::setOutCount(int count)
{
    outputs_.resize(count > 0 ? static_cast<std::size_t>(count) : 0);
}

void TKHub::fire(TData& d, std::uint16_t)
{
    for (const TK_Event& output : outputs_) {
        TData copy = d;
        fireOutput(output, copy);
    }
}

} // namespace flowkit
