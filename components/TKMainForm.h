// The main window component: the program's top-level window with its caption and icon,
// parent of the other visual components. Creating the first one also creates the
// application window. Its start action shows it; its close handling switches event
// dispatch off before the window goes, and closing it ends the message loop.
#pragma once

#include "components/TKWin.h"
#include "win/TForm.h"

#include <cstdint>
#include <string>

namespace flowkit {

class TKMainForm : public TKWin
{
public:
    // Creates the window (hidden) and adds the start action to the start list.
    TKMainForm();
    ~TKMainForm() override;

    // Settings, besides the common ones; `width` and `height` are the outer size.
    std::string caption;              // also the caption of the taskbar entry
    int borderStyle = borderSizeable; // borderNone ... borderDialog
    std::string icon;                 // icon group of the program's resources; "": none
    bool clientSizeGiven = false;     // on: width and height are the client area's size
    bool centered = true;             // placed in the middle of the primary screen

    // Outputs and data input.
    TK_Event start;    // fired by the start action, with an empty value
    TK_Event close;    // fired by the close handling, with an empty value
    TK_Event mayClose; // read as an integer on a close request: non-zero keeps it open

    TForm& form() const;

    // Fires `start`, then shows the window when `visible` is on.
    void startAction();
    // Runs when the window is asked to close; false keeps it open. On the way out it fires
    // `close` and switches event dispatch off.
    bool closeQuery();

protected:
    std::unique_ptr<TControl> createWindow(TControl* parentWindow) override;
    void applySettings() override;
};

} // namespace flowkit
