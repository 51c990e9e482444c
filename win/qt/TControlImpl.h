// Inside the window layer: what every control keeps beside its Qt widget, shared by the
// files of the layer. Qt types are only named here; the files that use them include Qt.
#pragma once

#include "win/ControlState.h"
#include "win/TControl.h"
#include "win/qt/QtText.h"

#include <string>
#include <string_view>

class QFont;
class QString;
class QWidget;

namespace flowkit {

class ControlEvents;
class TCustomEdit;

struct TControl::Impl : ControlState
{
    // Owned by the control; null once Qt has deleted it together with its parent.
    QWidget* widget = nullptr;
    ControlEvents* events = nullptr; // routes the widget's events; goes with the widget
    bool frameBased = false;         // the widget is a QFrame and draws its edge itself
    long long appliedPalette = 0;    // the desktop's palette the colours were taken from
};

TControl::Impl& implOf(const TControl& control);

// Gives `control` its widget, made by the control's own class right after construction:
// parents it, applies the stored settings and routes its events.
void attachWidget(TControl& control, QWidget* widget, bool createdSunken, bool frameBased);
// The same for an edit box: created sunken, a tab stop, in the window colour.
void attachBox(TCustomEdit& box, QWidget* widget, bool frameBased);

// Draws that edge along the widget's outer rectangle (for widgets that are no QFrame).
void paintEdge(QWidget* widget, Look look, bool createdSunken);

// Reports a changed client size through onResize, once per change.
void reportResize(TControl& control);

// The named face where it draws `text` (FontFaces.h), else the desktop's sans serif; at
// the same size. `namedFace`, when given, tells which.
QFont toQFont(const TFontRec& font, std::string_view text, bool* namedFace = nullptr);

// The Qt flag (a Qt::AlignmentFlag) of the horizontal part of an alignment.
int toQtHorizontalAlignment(Alignment alignment);

} // namespace flowkit
