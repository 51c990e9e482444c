// What assistive technology (a screen reader, through Microsoft Active Accessibility) is
// told about a control: the system's own description of its window, with the control's
// accessible name in place of the one the system would guess, and for a control that
// shows a picture the role of a static text whose value is the text the picture shows.
#pragma once

#include <windows.h>

namespace flowkit {

class TControl;

// The answer to WM_GETOBJECT for OBJID_CLIENT; 0 when none can be made (the system's
// default then answers).
LRESULT answerAccessibility(TControl& control, HWND hwnd, WPARAM flags);

} // namespace flowkit
