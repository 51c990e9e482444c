// The two options the desktop program answers on standard output, without opening a
// window and so without a display: --help (or -h) and --version.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace vibroconv {

enum class InformationOption
{
    none,
    help,
    version,
};

// --help when an argument after the program name is exactly "--help" or "-h" (or "/?",
// where `slashQuestion`: on Windows), else --version when one is exactly "--version", else
// none: the program starts as usual.
InformationOption informationOption(int argc, const char* const* argv, bool slashQuestion = false);

// What is printed, ending in a line break.
std::string helpText();
// The help of the Windows program: only what it takes there. `width` 0 gives each
// paragraph as one line, for a message box, which wraps it to its own width; else its
// lines are at most `width` characters long, for a console.
std::string windowsHelpText(std::size_t width);
std::string versionText(); // "vibroconv " and the project's version

// The text to print for the information option among the arguments; none: the program
// starts as usual.
std::optional<std::string> informationAnswer(int argc, const char* const* argv);

} // namespace vibroconv
