// Inside the window layer: what every control keeps beside its Qt widget, shared by the
// files of the layer. Qt types are only named here; the files that use them include Qt.
#pragma once

#include "QtText.h"
#include "TControl.h"

#include <string>

class QFont;
class QString;
class QWidget;

namespace flowkit {

class ControlEvents;

struct TControl::Impl
{
    TControl* parent = nullptr;
    TForm* form = nullptr;
    // Where the control's tab stop goes: its form's navigation (a form: none), and where
    // the tab stops of its children go (a form: its own navigation).
    TabStopOwner* tabStops = nullptr;
    TabStopOwner* childTabStops = nullptr;
    // Owned by the control; null once Qt has deleted it together with its parent.
    QWidget* widget = nullptr;
    ControlEvents* events = nullptr; // routes the widget's events; goes with the widget
    long serial = 0;                 // creation order, for the tab stops
    bool createdSunken = false;      // edit boxes are; labels, images and forms are not
    bool frameBased = false;         // the widget is a QFrame and draws its edge itself
    TColor color = clBtnFace;
    TFontRec font;
    int look = lookKeep;
    bool visible = true;
    bool tabStop = false;
    int tabOrder = 0;
    long long appliedPalette = 0; // the desktop's palette the colours were taken from
    int reportedWidth = -1;       // the client size last reported through onResize
    int reportedHeight = -1;
};

TControl::Impl& implOf(const TControl& control);

// Gives `control` its widget, made by the control's own class right after construction:
// parents it, applies the stored settings and routes its events.
void attachWidget(TControl& control, QWidget* widget, bool createdSunken, bool frameBased);

// Width of the edge that `look` gives a control created sunken or not: 2, 1 or 0.
int edgeWidth(int look, bool createdSunken);
// Draws that edge along the widget's outer rectangle (for widgets that are no QFrame).
void paintEdge(QWidget* widget, int look, bool createdSunken);

// Reports a changed client size through onResize, once per change.
void reportResize(TControl& control);

// The named face where it is installed, else the desktop's sans serif; at the same size.
QFont toQFont(const TFontRec& font);

// The Qt flag (a Qt::AlignmentFlag) of the horizontal part of alignLeft, alignRight or
// alignCenter; any other value counts as alignLeft.
int toQtHorizontalAlignment(int alignment);

} // namespace flowkit
