// vibroconv: converts a vibration velocity level in dB to m/s.
#include "CommandLine.h"
#include "Program.h"
#include "TApplication.h"

int main(int argc, char** argv)
{
    // The window system first: it takes its own options (such as -display) out of the
    // arguments, and ends the process with one line when there is no display.
    flowkit::TApplication app(argc, argv);
    return vibroconv::runProgram(app, vibroconv::rebuildCommandLine(argc, argv));
}
