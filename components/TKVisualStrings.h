// A constant text offered to data inputs.
#pragma once

#include "core/TK_Event.h"

#include <string>

namespace flowkit {

class TKVisualStrings : public TObject
{
public:
    std::string lines; // the text, Windows-1251

    // Data output: answers with the text.
    void text(TData& d, std::uint16_t index);
};

} // namespace flowkit
