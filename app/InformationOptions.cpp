#include "app/InformationOptions.h"

#include <string_view>

namespace vibroconv {

InformationOption informationOption(int argc, const char* const* argv)
{
    bool version = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i] ? argv[i] : "";
        if (arg == "--help" || arg == "-h")
            return InformationOption::help;
        version = version || arg == "--version";
    }
    return version ? InformationOption::version : InformationOption::none;
}

std::string helpText()
{
    return "Usage: vibroconv [/ih]\n"
           "\n"
           "Opens a window that converts a vibration velocity level in dB to a velocity in\n"
           "m/s (5e-8 m/s * 10^(dB/20)) on every keystroke, shown as text and on a\n"
           "seven-segment readout. Other arguments are ignored.\n"
           "\n"
           "  /ih          show the information box \"Flowkit Info\" instead, then end\n"
           "  -h, --help   print this help and end\n"
           "  --version    print the version and end\n"
           "\n"
           "The window system's own options, such as -display NAME or -platform NAME, are\n"
           "taken as well. Exit status: 0; 1 when no window can be opened; 2 when this help\n"
           "or the version cannot be written.\n"
           "The same conversion on the command line: vibroconv-cli.\n";
}

std::string versionText()
{
    return std::string("vibroconv ") + VIBROCONV_VERSION + "\n";
}

std::optional<std::string> informationAnswer(int argc, const char* const* argv)
{
    switch (informationOption(argc, argv)) {
    case InformationOption::help:
        return helpText();
    case InformationOption::version:
        return versionText();
    case InformationOption::none:
        break;
    }
    return std::nullopt;
}

} // namespace vibroconv
