// The window system's messages while it starts and looks for a display. They are held
// back: when no display can be opened, one line of our own on standard error replaces them
// (no display, the display that could not be reached, a window system that could not start, or
// a platform plugin that is not installed, with where to get it) and the process ends with
// exit code 1; when one can, they are passed on.
#pragma once

namespace flowkit {

// From now on; argv[0] names the program in the line, and a display named by the window
// system's option "-display NAME" is the one that could not be reached.
void holdStartupMessages(int argc, const char* const* argv);
// Passes the held messages on and lets the next ones through.
void releaseStartupMessages();

} // namespace flowkit
