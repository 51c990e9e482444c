// The levels' options of the command line made into a conversion and a table layout, or a
// usage error that says what is wrong with them.
#pragma once

#include "cli/CommandLine.h"
#include "levels/LevelConversion.h"

#include <string>

namespace vibroconv {

// How the lines of a levels' conversion are written.
struct LevelLayout
{
    char separator = 0;        // ',' ';' or '\t' for a table (inputs echoed, a header), 0 for none
    bool decimalComma = false; // numbers read and written with a decimal comma
    bool exact = false;        // --exact: the shortest text of the 64-bit value
    std::string frequencyText; // --freq as given, for the header
};

struct LevelOptions
{
    levels::LevelSetup setup;
    LevelLayout layout;
    std::string error; // a usage error; empty when the options are good
};

LevelOptions readLevelOptions(const CommandLine& line);

} // namespace vibroconv
