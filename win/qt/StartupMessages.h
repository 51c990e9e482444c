// The window system's messages while it starts and looks for a display. They are held
// back: when no display can be opened, one line of our own on standard error replaces them
// (no display, a display that cannot be reached, a window system that could not start, or
// a platform plugin that is not installed, with where to get it) and the process ends with
// exit code 1; when one can, they are passed on.
#pragma once

namespace flowkit {

// From now on; `programPath` (argv[0]) names the program in the line.
void holdStartupMessages(const char* programPath);
// Passes the held messages on and lets the next ones through.
void releaseStartupMessages();

} // namespace flowkit
