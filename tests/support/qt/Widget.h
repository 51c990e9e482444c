// The Qt widget of a control, for tests that look at what Qt itself makes of it (its
// palette, font, frame, accessibility) or drive it with Qt's own test events.
#pragma once

#include <string>

class QString;
class QWidget;

namespace flowkit {

class TControl;

// Null when the control has no widget (it went with its form's).
QWidget* widgetOf(const TControl& control);

// A text of Qt's as Windows-1251 (a character with no Windows-1251 form becomes "?").
std::string toCp1251(const QString& text);

} // namespace flowkit
