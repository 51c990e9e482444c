// Inside the window layer: what every control keeps whatever the window system (every
// setting as it was given, its native window and the events object that window reports
// to), and what the files of the layer share about controls.
#pragma once

#include "core/TColor.h"
#include "core/TFontRec.h"
#include "win/Native.h"
#include "win/TControl.h"

#include <memory>
#include <string>

namespace flowkit {

// The keyboard navigation of the form a control sits on, as the control sees it
// (Navigation implements it).
class TabStops
{
public:
    // A tab stop takes its place by its tab order, and in creation order among equal ones.
    virtual void addTabStop(TControl* control) = 0;
    virtual void removeTabStop(TControl* control) = 0;
    virtual bool on() const = 0;
    // A navigation key pressed in the tab stop `from`: true when it moved the focus.
    virtual bool keyPressed(TControl* from, NavigationKey key, bool shift, bool controlOrAlt) = 0;
    virtual void focusGained(TControl* control) = 0;

protected:
    ~TabStops() = default;
};

struct TControl::Impl
{
    TControl* parent = nullptr;
    TForm* form = nullptr;
    // Where the control's tab stop goes: its form's navigation (a form: none), and where
    // the tab stops of its children go (a form: its own navigation).
    TabStops* tabStops = nullptr;
    TabStops* childTabStops = nullptr;
    long serial = 0;            // creation order, for the tab stops
    bool createdSunken = false; // edit boxes are; labels, images and forms are not
    bool lineBox = false;       // a single-line edit box: Up and Down move the focus too
    // The settings, as given.
    Bounds bounds;
    bool boundsGiven = false;
    TColor color = clBtnFace;
    TFontRec font;
    bool namedFace = false; // the text is drawn in the face the font names (FontFaces.h)
    Look look = Look::keep;
    bool visible = true;
    bool enabled = true;
    Cursor cursor = Cursor::none;
    bool tabStop = false;
    int tabOrder = 0;
    std::string hint;
    std::string accessibleName;
    int reportedWidth = -1; // the client size last reported through onResize
    int reportedHeight = -1;
    // The window goes first, the events after it (~TControl): while it goes, its
    // children may still report to the tab stops a form's events keep.
    std::unique_ptr<ControlEvents> events;
    std::unique_ptr<NativeWindow> native;
};

TControl::Impl& implOf(const TControl& control);
// The control's native window while it is there; null when it has none or it has gone.
NativeWindow* nativeOf(const TControl& control);

// Gives the control's native window its font anew, in the face its text is to be drawn
// in (FontFaces.h), which it notes in namedFace, and the colours of that font.
void applyFont(TControl& control);
// Reports a changed client size through onResize, once per change.
void reportResize(TControl& control);

// The layer's texts (Windows-1251) as a native window holds them (UTF-16) and back.
std::u16string toUnits(const std::string& cp1251);
std::string fromUnits(std::u16string_view units);

} // namespace flowkit
