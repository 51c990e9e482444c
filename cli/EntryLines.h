// Entries converted one line at a time: dB to m/s as the window converts them, or back.
#pragma once

#include "cli/LineRunner.h"
#include "conversion/EntryConverter.h"

#include <string>
#include <string_view>

namespace vibroconv {

class EntryLines final : public LineRunner
{
public:
    EntryLines(Direction direction, bool exact);

    // The entry's result on its output line, or an empty line and the message
    // "vibroconv-cli: entry N 'ENTRY': REASON".
    bool run(std::string_view entryUtf8, LineFault fault, unsigned long long number,
             std::string& out, std::string& err) override;

    // An entry's result is the entry's alone.
    bool dependsOnLineAlone() const override { return true; }

private:
    EntryConverter converter_;
    bool exact_;
    std::string entry_; // room for the entry in Windows-1251, kept from line to line
};

} // namespace vibroconv
