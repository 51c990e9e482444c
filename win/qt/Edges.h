// The 3-D edge of a control on Qt: 2 pixels sunken in the desktop's shades, 1 a thin
// border, 0 none. A frame-based widget draws it as its frame; a line edit, which has none,
// keeps its text inside it and draws it over itself after each paint (paintEdge).
#pragma once

class QColor;
class QWidget;

namespace flowkit {

void applyEdge(QWidget* widget, int width);
void paintEdge(QWidget* widget, int width);

// The colour of a thin border.
QColor thinBorderColor();

} // namespace flowkit
