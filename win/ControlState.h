// Inside the window layer: what every control keeps whatever the window system, and the
// few things each window system provides for the code of the layer that all of them share.
// Each window system's TControl::Impl is a ControlState with its native window beside it.
#pragma once

#include "core/TColor.h"
#include "core/TFontRec.h"
#include "win/TControl.h"

namespace flowkit {

struct ControlState
{
    TControl* parent = nullptr;
    TForm* form = nullptr;
    // Where the control's tab stop goes: its form's navigation (a form: none), and where
    // the tab stops of its children go (a form: its own navigation).
    TabStopOwner* tabStops = nullptr;
    TabStopOwner* childTabStops = nullptr;
    long serial = 0;            // creation order, for the tab stops
    bool createdSunken = false; // edit boxes are; labels, images and forms are not
    TColor color = clBtnFace;
    TFontRec font;
    bool namedFace = false; // the text is drawn in the face the font names (FontFaces.h)
    Look look = Look::keep;
    bool visible = true;
    bool tabStop = false;
    int tabOrder = 0;
    int reportedWidth = -1; // the client size last reported through onResize
    int reportedHeight = -1;
};

// Provided by each window system.
ControlState& stateOf(const TControl& control);
// Makes the control's font from its font record anew, in the face its text is to be drawn
// in (FontFaces.h), which it notes in namedFace.
void applyFont(TControl& control);
// Gives the focus to `control` as the Tab key (forward) or Shift+Tab does: an edit box
// that gets it so has its whole text selected.
void giveTabFocus(TControl& control, bool forward);

// The first form made becomes the main form (formMade); when the main form goes
// (formGone), there is none and its observer hears of it.
void formMade(TForm& form);
void formGone(TForm& form);
// A control that outlives its form (its window went with the form's) has no form to
// leave any more.
void leaveForm(TControl& control);

// What each window system reports for the focus rules of its form (Navigation.h): the
// form's window has become the active one, or has been given the focus itself (true when
// a tab stop took the focus; false: the window system keeps it as it is); a control has
// got the focus.
bool formActivated(TForm& form);
void focusGained(TControl& control);

// Width of the edge that `look` gives a control created sunken or not: 2, 1 or 0.
int edgeWidth(Look look, bool createdSunken);

} // namespace flowkit
