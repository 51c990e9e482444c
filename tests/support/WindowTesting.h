// What the window tests share: helpers over the window layer's interface, and what they
// need of the window system they run on, which each system's test environment provides.
#pragma once

#include "core/Cp1251.h"
#include "win/TCustomEdit.h"

#include <string>
#include <vector>

namespace flowkit {

class TForm;

// Shows `form` and makes it the active window, the one the keyboard types into, as a click
// on it does. False when the window system does not make it active.
bool activate(TForm& form);

// Carets that do not blink, for a test that compares pictures of a window with the keyboard
// focus in a box: the caret then shows wherever it stands, however long the test takes.
void stillCarets();

// A Windows-1251 text written in UTF-8.
inline std::string cp(const char* utf8)
{
    return utf8ToCp1251(utf8);
}

// Counts the change reports of a box and what its text was at each.
struct ChangeLog
{
    explicit ChangeLog(TCustomEdit& box)
    {
        box.onChange = [this, &box] { texts.push_back(box.text()); };
    }
    std::vector<std::string> texts;
};

} // namespace flowkit
