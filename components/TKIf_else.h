// The comparator: compares its left data input with its right one and fires whenTrue or
// whenFalse with the value that came with `compare`.
#pragma once

#include "core/TK_Event.h"

namespace flowkit {

class TKIf_else : public TObject
{
public:
    // Settings.
    std::uint8_t relation = relEqual; // relation code of compareValues
    TData defaultLeft;                // used when `left` has no answer; empty: none
    TData defaultRight;

    // Data inputs.
    TK_Event left;
    TK_Event right;

    // Outputs.
    TK_Event whenTrue;
    TK_Event whenFalse;

    // Input.
    void compare(TData& d, std::uint16_t index);
};

} // namespace flowkit
