// The layer's styles as Qt's: the horizontal alignment flag and the cursor shape.
#pragma once

#include "win/ControlStyles.h"

#include <Qt>

namespace flowkit {

Qt::Alignment toQtAlignment(Alignment alignment);
Qt::CursorShape toQtCursor(Cursor cursor);

} // namespace flowkit
