// The two options the desktop program answers on standard output, without opening a
// window and so without a display: --help (or -h) and --version.
#pragma once

#include <optional>
#include <string>

namespace vibroconv {

enum class InformationOption
{
    none,
    help,
    version,
};

// --help when an argument after the program name is exactly "--help" or "-h", else
// --version when one is exactly "--version", else none: the program starts as usual.
InformationOption informationOption(int argc, const char* const* argv);

// What is printed, ending in a line break.
std::string helpText();
std::string versionText(); // "vibroconv " and the project's version

// The text to print for the information option among the arguments; none: the program
// starts as usual.
std::optional<std::string> informationAnswer(int argc, const char* const* argv);

} // namespace vibroconv
