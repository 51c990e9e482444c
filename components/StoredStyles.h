// The numbers a scheme stores for the styles of its visual components (the settings
// look3D, cursor, textAlignment, borderStyle and scrollBars), and the styles of the window
// layer they stand for. The settings keep the stored numbers; they become the window
// layer's styles here, and only here.
#pragma once

#include "win/ControlStyles.h"

namespace flowkit {

// TKWin::look3D
constexpr int lookSunken = 0;
constexpr int lookFlat = 1;
constexpr int lookKeep = 2;

// TKEdit::textAlignment, TKLabel::setTextAlignment
constexpr int alignLeft = 0;
constexpr int alignRight = 1;
constexpr int alignCenter = 2;

// TKWin::cursor
constexpr int cursorNone = 0; // none of its own: the parent's
constexpr int cursorArrow = 1;
constexpr int cursorIBeam = 2;
constexpr int cursorCross = 3;
constexpr int cursorHand = 4;
constexpr int cursorWait = 5;

// TKMainForm::borderStyle
constexpr int borderNone = 0;
constexpr int borderSingle = 1;
constexpr int borderSizeable = 2;
constexpr int borderDialog = 3;

// TKMemo::scrollBars
constexpr int scrollNone = 0;
constexpr int scrollHorizontal = 1;
constexpr int scrollVertical = 2;
constexpr int scrollBoth = 3;

// A number that names no style gives the style in parentheses.
Look lookOf(int stored);               // (keep)
Alignment alignmentOf(int stored);     // (left)
Cursor cursorOf(int stored);           // (none)
BorderStyle borderStyleOf(int stored); // (sizeable)
ScrollBars scrollBarsOf(int stored);   // (none)

} // namespace flowkit
