// The program's command line as one line of text, and its parameters taken out of that
// line by the rules of commandLineParameter below.
//
// On this system a process gets its arguments already split, so the line is put together
// again first: the arguments in order, separated by one blank; an argument that is empty,
// or that holds a blank or another character with a code of 32 or less and no double
// quote, is enclosed in double quotes (as the shell the user typed it into needed quotes
// for it); any other argument, quotes included, is written as it is.
#pragma once

#include <string>
#include <string_view>

namespace vibroconv {

// The line of the arguments (UTF-8, as the system gives them), as Windows-1251 bytes.
std::string rebuildCommandLine(int argc, const char* const* argv);

// Parameter `index` of the line, 0 being the program name. Blanks (codes 1 to 32) and empty
// quoted pairs ("") separate parameters; a double quote inside a parameter opens a section
// that runs to the next one and may hold blanks; the quotes stay part of the parameter,
// except that one enclosing the whole parameter is removed. Empty when the line ends
// first. The line ends at its first NUL byte.
std::string commandLineParameter(std::string_view line, int index);

} // namespace vibroconv
