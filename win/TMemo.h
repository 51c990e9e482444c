// A multi-line edit box. Created with a sunken edge; a tab stop. Its text separates lines
// by "\r\n"; a lone "\r" or "\n" given to it becomes a line break too.
#pragma once

#include "win/TCustomEdit.h"

namespace flowkit {

class TMemo : public TCustomEdit
{
public:
    explicit TMemo(TControl* parent);

    // On: long lines wrap at the right edge. Off: they run on.
    void setWordWrap(bool on);
    void setScrollBars(ScrollBars bars);
};

} // namespace flowkit
