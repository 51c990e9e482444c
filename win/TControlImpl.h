// Inside the window layer: what every control keeps beside its Qt widget, shared by the
// files of the layer. Qt types are only named here; the files that use them include Qt.
#pragma once

#include "TControl.h"

#include <string>

class QFont;
class QIcon;
class QString;
class QWidget;

namespace flowkit {

class ControlEvents;

struct TControl::Impl
{
    TControl* self = nullptr;
    TControl* parent = nullptr;
    TForm* form = nullptr;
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
    int reportedWidth = -1; // the client size last reported through onResize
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

QString toQt(const std::string& cp1251);
std::string fromQt(const QString& text);

// Positions in a text: a Qt position counts UTF-16 units with one for a line break; ours
// counts Windows-1251 characters (one for a pair of surrogates) and `breakWidth` for a
// line break ("\r\n" in a multi-line box). Both are clamped to the text.
int fromQtPosition(const QString& text, int position, int breakWidth);
int toQtPosition(const QString& text, int position, int breakWidth);

// The icon group `name` of the program's resources: every PNG image in ":/icons/<name>/".
// A null icon when there is none.
QIcon loadIcon(const std::string& name);

} // namespace flowkit
