// The program's life once the window system has started: the command-line switch, the
// conversion scheme, the start step, the message loop and the end.
#pragma once

#include <string>

namespace flowkit {
class TApplication;
} // namespace flowkit

namespace vibroconv {

// Shows the information box and returns when the first parameter of `commandLine` is
// "/ih"; otherwise builds the scheme, starts it, runs the message loop until the main
// window is closed and frees the scheme. The exit code: 0 on every path.
int runProgram(flowkit::TApplication& app, const std::string& commandLine);

// The start step: event dispatch is switched on and the start list is run (its one action
// shows the main window).
void startStep();

} // namespace vibroconv
