/*
 * Translates the layer's alignments and cursors into Qt's, with left and arrow as the results for
 * whatever no case returns.
 */
#include "win/qt/QtStyles.h"

namespace flowkit {

Qt::Alignment toQtAlignment(Alignment alignment)
{
    switch (alignment) {
    case Alignment::right:
        return Qt::AlignRight;
    case Alignment::center:
        return Qt::AlignHCenter;
    case Alignment::left:
        break;
    }
    return Qt::AlignLeft;
}

Qt::CursorShape toQtCursor(Cursor cursor)
{
    switch (cursor) {
    case Cursor::iBeam:
        return Qt::IBeamCursor;
    case Cursor::cross:
        return Qt::CrossCursor;
    case Cursor::hand:
        return Qt::PointingHandCursor;
    case Cursor::wait:
        return Qt::WaitCursor;
    // QtWindow::setCursor unsets the cursor for none before it would get here.
    case Cursor::none:
    case Cursor::arrow:
        break;
    }
    return Qt::ArrowCursor;
}

} // namespace flowkit
