/*
 * Finds a request for help or version among the arguments and supplies the text that answers it.
 * informationAnswer does both steps in one call, while a caller that wants "/?" or the Windows
 * help calls informationOption itself and picks the text. helpText is already broken into lines;
 * the Windows help is kept as paragraphs and laid out for the width asked for. Nothing is kept
 * between calls, so their order is free.
 */
#include "app/InformationOptions.h"

#include <algorithm>
#include <string_view>

namespace vibroconv {

// Help returns at once, but a version match is only remembered, because a later help argument
// still outranks it: "--version -h" gives help. A null entry counts as empty text and matches
// nothing.
InformationOption informationOption(int argc, const char* const* argv, bool slashQuestion)
{
    bool version = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i] ? argv[i] : "";
        if (arg == "--help" || arg == "-h" || (slashQuestion && arg == "/?"))
            return InformationOption::help;
        version = version || arg == "--version";
    }
    return version ? InformationOption::version : InformationOption::none;
}

std::string helpText()
{
    // windowsHelp below words the same options and exit codes separately, so a change to them
    // belongs in both.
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

namespace {

// The paragraphs of the Windows help; a line break inside one is kept.
constexpr const char* windowsHelp[] = {
    "Usage: vibroconv [/ih]",
    "Opens a window that converts a vibration velocity level in dB to a velocity in m/s "
    "(5e-8 m/s * 10^(dB/20)) on every keystroke, shown as text and on a seven-segment "
    "readout. Other arguments are ignored.",
    // One paragraph of three lines (clang's warning asks for the parentheses).
    ("/ih: show the information box \"Flowkit Info\" instead, then end\n"
     "/?, -h, --help: show this help and end\n"
     "--version: show the version and end"),
    "Exit status: 0; 1 when no window can be opened; 2 when this help or the version "
    "cannot be written. The same conversion on the command line: vibroconv-cli.",
};

// `line` broken at blanks into lines of at most `width` characters (a longer word stands
// alone on its line).
void appendWrapped(std::string& out, std::string_view line, std::size_t width)
{
    while (line.size() > width) {
        // The search starts at index `width` itself, since a blank there still leaves a full line
        // before it: "ab cd ef" at width 5 is cut at index 5 into "ab cd" and "ef".
        std::size_t cut = line.rfind(' ', width);
        if (cut == std::string_view::npos || cut == 0)
            cut = line.find(' ');
        if (cut == std::string_view::npos)
            break;
        out.append(line.substr(0, cut)) += '\n';
        // The blank at the cut goes too, so each pass shortens the line and the loop ends.
        line.remove_prefix(cut + 1);
    }
    out.append(line) += '\n';
}

} // namespace

std::string windowsHelpText(std::size_t width)
{
    std::string text;
    for (const std::string_view paragraph : windowsHelp) {
        if (!text.empty())
            text += '\n';
        for (std::size_t start = 0; start <= paragraph.size();) {
            // Without a further break, find gives npos and min turns it into the paragraph's end;
            // start then becomes size + 1, which ends the loop.
            const std::size_t end = std::min(paragraph.find('\n', start), paragraph.size());
            const std::string_view line = paragraph.substr(start, end - start);
            if (width == 0)
                text.append(line) += '\n';
            else
                appendWrapped(text, line, width);
            start = end + 1;
        }
    }
    return text;
}

std::string versionText()
{
    return std::string("vibroconv ") + VIBROCONV_VERSION + "\n";
}

std::optional<std::string> informationAnswer(int argc, const char* const* argv)
{
    // slashQuestion stays false here, so "/?" gives no answer.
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
