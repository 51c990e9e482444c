// Inside the window layer on Windows: what every control keeps beside its window, and the
// helpers the files of the layer share. Every window of the layer, the system's EDIT and
// STATIC controls as well as our own classes, runs through one subclass procedure
// (controlProc) that handles what all controls have in common and passes the rest to the
// control's own handler.
//
// Positions and sizes given to the layer are in pixels at 96 dots per inch; the windows
// are placed at the dots per inch of the monitor they show on, and a client size is
// reported in the monitor's pixels (the pixels a control paints).
#pragma once

#include "led/PixelImage.h"
#include "win/CaretWatch.h"
#include "win/ControlState.h"
#include "win/win32/WideText.h"

#include <windows.h>

#include <functional>
#include <string>

namespace flowkit {

class TCustomEdit;

struct TControl::Impl : ControlState
{
    // Owned by the control; null once the window is gone (with its parent or its owner).
    HWND hwnd = nullptr;
    HFONT hfont = nullptr; // made for the window's dots per inch; owned
    HBRUSH brush = nullptr;
    bool ownsBrush = false;   // false: a system colour's brush, which no one deletes
    HCURSOR cursor = nullptr; // null: the window's own
    int left = 0;             // bounds at 96 dots per inch, as given
    int top = 0;
    int width = 0;
    int height = 0;
    UINT dpi = 96; // of a form: the dots per inch its children are placed at
    std::string hint;
    HWND tooltip = nullptr;
    HFONT tooltipFont = nullptr; // owned
    std::string accessibleName;
    bool isImage = false; // the control shows a picture: a static text for assistive technology
    std::string accessibleValue; // an image's text, for assistive technology
    bool mouseInside = false;
    // Edit boxes: changes the program makes (not reported as the user's), and the text
    // last reported (the box notifies some changes that change nothing).
    int ownChanges = 0;
    std::wstring lastText;
    // Image controls: where each paint finds the picture.
    std::function<PixelView()> imageSource;

    // Set by the control's own class. `handler` sees every message first; true: handled,
    // with `result` as the answer. `command` gets the control's notifications (the code of
    // WM_COMMAND) that its parent received.
    std::function<bool(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result)> handler;
    std::function<void(int code)> command;
    // Set by a class that watches the user's input: called before a message of input (a
    // key, the mouse, the focus, an edit command) is handled (true) and after it (false),
    // with everything it causes in between.
    std::function<void(bool begins)> around;
    bool inAround = false;
    // Edit boxes: where the user leaves the caret between changes of the text.
    CaretWatch caret;
    std::function<void()> fontChanged;
};

TControl::Impl& implOf(const TControl& control);
// The control whose window this is; null for any other window.
TControl* controlOf(HWND hwnd);

// Makes the window of `control`, right after construction, as a child of its parent's
// window (hidden until the settings show it), routes its messages and applies the stored
// settings. A control whose parent has no window gets none.
void createWindow(TControl& control, const wchar_t* windowClass, DWORD style, DWORD exStyle,
                  bool createdSunken);
// The same for a top-level window (a form), owned by `owner`.
void createTopLevelWindow(TControl& control, const wchar_t* windowClass, DWORD style, DWORD exStyle,
                          HWND owner);
// Gives the control a new window of the same class in place of its old one, with another
// style (for the styles a window takes only when it is created): position, size, text,
// selection, font, focus and settings go over.
void recreateWindow(TControl& control, DWORD style);
// The same for an edit box: created sunken, a tab stop, in the window colour.
void attachBox(TCustomEdit& box, const wchar_t* windowClass, DWORD style);

// The text of a window.
std::wstring windowText(HWND hwnd);
// Gives an edit box a new text without reporting it: cut to the box's limit, the caret at
// its start.
void setBoxText(TCustomEdit& box, std::wstring text);

// The selection of an edit box, in our positions (the box stores line breaks as "\r\n").
int boxSelStart(HWND hwnd);
int boxSelLength(HWND hwnd);
void setBoxSelection(HWND hwnd, int start, int length);
// ES_LEFT, ES_RIGHT or ES_CENTER for the alignment.
void setEditAlignment(HWND hwnd, Alignment alignment);

// The hidden application window, which owns the forms; null while there is none.
HWND applicationWindow();

// The class names of our own windows, registered once.
const wchar_t* formClass();
const wchar_t* imageClass();
const wchar_t* applicationClass();

// Pixels at 96 dots per inch to the window's and back.
int toDevice(int logical, UINT dpi);
int toLogical(int device, UINT dpi);
UINT dpiOf(const TControl& control);

// Places the window at its stored bounds, at its dots per inch.
void placeWindow(TControl& control);
// Reports a changed client size through onResize, once per change.
void reportResize(TControl& control);

// The brush a control is painted with, and the colours of its text, for WM_CTLCOLOR*.
HBRUSH paintColours(TControl& control, HDC dc);
COLORREF toColorRef(TColor color);

// The font of tooltips made from now on (TApplication::setHintFont).
void setHintFontRecord(const TFontRec& font);
// Makes the font of the control's tooltip anew, at its window's dots per inch now.
void rescaleHint(TControl& control);

} // namespace flowkit
