// Lines converted by a levels' conversion (levels/LevelConversion.h): a level or a value,
// and a frequency where one is needed and not given once; one output line each, the result
// alone or, in a table, the inputs and the result.
#pragma once

#include "cli/LevelOptions.h"
#include "cli/LineRunner.h"
#include "conversion/EntryConverter.h"

#include <string>
#include <string_view>
#include <vector>

namespace vibroconv {

class LevelLines final : public LineRunner
{
public:
    LevelLines(const levels::LevelSetup& setup, const LevelLayout& layout);

    // The result, or an empty line and the message
    // "vibroconv-cli: line N, column C 'FIELD': REASON" (or "line N 'LINE': REASON").
    bool run(std::string_view lineUtf8, LineFault fault, unsigned long long number,
             std::string& out, std::string& err) override;

    bool dependsOnLineAlone() const override { return true; }

    // The header line of a table, "\n" included: each column named with its quantity, unit
    // and reference. Empty when the layout is no table.
    std::string header() const;

private:
    bool fail(unsigned long long number, std::size_t column, std::string_view text,
              std::string_view reason, std::string& out, std::string& err) const;
    // Splits the line into fields_; false when a field between two separators is empty.
    bool split(std::string_view line);
    // Appends a result: a wide real, or a 64-bit real of the tool's formula.
    void appendWide(std::string& out, const levels::WideReal& value) const;
    void appendDouble(std::string& out, double value) const;
    void appendText(std::string& out, std::string_view text) const;

    levels::LevelSetup setup_;
    levels::LevelConversion conversion_;
    LevelLayout layout_;
    char point_;
    EntryConverter toVelocity_; // the tool's formula, for a side whose reference is the tool's
    EntryConverter toDecibels_;
    std::vector<std::string_view> fields_;
    std::string entry_; // room for a field in Windows-1251
};

} // namespace vibroconv
