/*
 * Saves the incoming value before both operands are read through `d`, then defers the output the
 * comparison selects, with that value.
 */
#include "components/TKIf_else.h"

#include "core/Comparator.h"

namespace flowkit {

void TKIf_else::compare(TData& d, std::uint16_t)
{
    const TData incoming = d;
    const TData a = readInput(d, left, &defaultLeft);
    const TData b = readInput(d, right, &defaultRight);
    deferOutput(d, incoming, comparatorHolds(a, b, relation) ? whenTrue : whenFalse);
}

} // namespace flowkit
