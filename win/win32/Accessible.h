// What assistive technology (a screen reader, through Microsoft Active Accessibility) is
// told about a window of the layer: the system's own description of it, with the window's
// accessible name in place of the one the system would guess, and for a window that shows
// a picture the role of a static text whose value is the text the picture shows.
#pragma once

#include <windows.h>

#include <string>

namespace flowkit {

// What a window tells of itself.
class AccessibleFacts
{
public:
    // Empty: the name the system gives.
    virtual std::string accessibleName() const = 0;
    virtual bool showsPicture() const = 0;
    virtual std::string accessibleValue() const = 0;

protected:
    ~AccessibleFacts() = default;
};

// The facts of `hwnd` from now on; null: none (before the window is destroyed).
void setAccessibleFacts(HWND hwnd, const AccessibleFacts* facts);

// The answer to WM_GETOBJECT for OBJID_CLIENT; 0 when the window has nothing of its own to
// tell or no answer can be made (the system's default then answers).
LRESULT answerAccessibility(HWND hwnd, WPARAM flags);

} // namespace flowkit
