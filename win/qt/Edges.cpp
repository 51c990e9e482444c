/*
 * Gives a widget its edge in one of two ways: a QFrame gets a frame style and draws the edge
 * itself, while a QLineEdit gets margins here and needs paintEdge for the drawing.
 */
#include "win/qt/Edges.h"

#include <QColor>
#include <QFrame>
#include <QLineEdit>
#include <QPainter>
#include <QWidget>
#include <qdrawutil.h>

namespace flowkit {

QColor thinBorderColor()
{
    return {0x64, 0x64, 0x64};
}

void applyEdge(QWidget* widget, int width)
{
    if (auto* frame = qobject_cast<QFrame*>(widget)) {
        if (width == 2) {
            frame->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
        } else if (width == 1) {
            frame->setFrameStyle(QFrame::Box | QFrame::Plain);
            frame->setLineWidth(1);
        } else {
            frame->setFrameStyle(QFrame::NoFrame);
        }
    } else if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        // Width 2 gives margins of 3 at the sides and 2 above and below, which keeps the text
        // clear of the painted edge.
        edit->setTextMargins(width + 1, width, width + 1, width);
    }
    widget->update();
}

void paintEdge(QWidget* widget, int width)
{
    if (width == 0)
        return;
    // A QPainter on a widget works only during that widget's paint event, so paintEdge must be
    // called from there.
    QPainter painter(widget);
    if (width == 2)
        qDrawWinPanel(&painter, widget->rect(), widget->palette(), true);
    else
        qDrawPlainRect(&painter, widget->rect(), thinBorderColor(), 1);
}

} // namespace flowkit
