// vibroconv: converts a vibration velocity level in dB to m/s.
#include "app/CommandLine.h"
#include "app/InformationOptions.h"
#include "app/Program.h"
#include "core/ExactPrecision.h"
#include "win/TApplication.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

// Prints the answer to --help or --version; 0, or 2 when it cannot be written.
int printAnswer(const std::string& text)
{
    if (std::fputs(text.c_str(), stdout) == EOF || std::fflush(stdout) != 0) {
        std::fprintf(stderr, "vibroconv: write error: %s\n", std::strerror(errno));
        return 2;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    // The program computes with the control word its digits are defined with, whatever the
    // system left it at. (The formula engine holds it for each evaluation, and the number
    // box for each change it converts, in case a library changes it meanwhile.)
    const flowkit::ExactPrecision pinned;
    // Answered before the window system starts: they need no display.
    if (const auto answer = vibroconv::informationAnswer(argc, argv))
        return printAnswer(*answer);
    // The window system next: it takes its own options (such as -display) out of the
    // arguments, and ends the process with one line when there is no display. The desktop
    // knows the window by the program's name and its desktop entry.
    flowkit::TApplication::setIdentity("vibroconv", VIBROCONV_DESKTOP_ENTRY);
    flowkit::TApplication app(argc, argv);
    return vibroconv::runProgram(app, vibroconv::rebuildCommandLine(argc, argv));
}
