// The levels' options of the command line made into a conversion and a table layout, or a
// usage error that says what is wrong with them.
#pragma once

#include "cli/CommandLine.h"
#include "levels/Exposure.h"
#include "levels/LevelConversion.h"
#include "levels/Zone.h"

#include <cstddef>
#include <string>

namespace vibroconv {

// What all lines together give, when they give one line: the energetic sum, mean or
// Leq of levels (RMS sum, mean or Leq of values), A(8), or the total VDV.
enum class LevelTotal
{
    none,
    sum,
    mean,
    leq,
    dailyExposure,
    doseValue,
};

// Where each input column stands (--columns), 0-based; `absent` for one not read.
struct LevelColumns
{
    static constexpr std::size_t absent = static_cast<std::size_t>(-1);
    std::size_t count = 1; // the columns a line has
    std::size_t number = 0;
    std::size_t frequency = absent;
    std::size_t duration = absent;
    bool named = false; // given by --columns, not the default
};

// How the lines of a levels' conversion are written.
struct LevelLayout
{
    char separator = 0;        // ',' ';' or '\t' for a table (inputs echoed, a header), 0 for none
    bool decimalComma = false; // numbers read and written with a decimal comma
    bool exact = false;        // --exact: the shortest text of the 64-bit value
    std::string frequencyText; // --freq as given, for the header
    LevelColumns columns;
    bool header = false; // the first line is the columns' names
    LevelTotal total = LevelTotal::none;
    bool limits = false; // --limits: the verdict after the total
    levels::Exposure exposure = levels::Exposure::handArm;
    const levels::ZoneScheme* zone = nullptr; // --zone: the zone after each velocity
};

struct LevelOptions
{
    levels::LevelSetup setup;
    LevelLayout layout;
    std::string error; // a usage error; empty when the options are good
};

LevelOptions readLevelOptions(const CommandLine& line);

} // namespace vibroconv
