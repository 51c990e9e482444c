// Lines converted by a levels' conversion (levels/LevelConversion.h): a level or a value,
// a frequency where one is needed and not given once, a duration for Leq and A(8), in
// the columns --columns names; one output line each, the result alone or, in a table, the
// inputs and the result. For a total (--sum, --mean, --leq, --a8, --vdv) each line adds to
// a running total instead, and the total gives one line at the end.
#pragma once

#include "cli/LevelOptions.h"
#include "cli/LineRunner.h"
#include "conversion/EntryConverter.h"
#include "levels/EnergyTotal.h"

#include <string>
#include <string_view>
#include <vector>

namespace vibroconv {

class LevelLines final : public LineRunner
{
public:
    // `total`: where the lines add up, for a layout with a total (each runner its own).
    LevelLines(const levels::LevelSetup& setup, const LevelLayout& layout,
               levels::EnergyTotal* total = nullptr);

    // The result, or an empty line and the message
    // "vibroconv-cli: line N, column C 'FIELD': REASON" (or "line N 'LINE': REASON").
    bool run(std::string_view lineUtf8, LineFault fault, unsigned long long number,
             std::string& out, std::string& err) override;

    bool dependsOnLineAlone() const override
    {
        return layout_.total == LevelTotal::none && !layout_.header;
    }

    // The header line of a table, "\n" included: each column named with its quantity, unit
    // and reference. Empty when the layout is no table, or when the input's first line
    // gives it (--header), or when a total gives only the line at the end.
    std::string header() const;

    // The line of the total, after every line has run: appends it (in a table with its
    // header before it) to `out`, or an empty line and the message why there is none to
    // `err`. False when there is none.
    bool totalLine(const levels::EnergyTotal& total, std::string& out, std::string& err) const;

private:
    // A result: a wide real, or a 64-bit real of the tool's formula.
    struct Value
    {
        bool wide = true;
        levels::WideReal value;
        double tool = 0;
        levels::WideReal asWide() const { return wide ? value : levels::WideReal{tool, 0.0}; }
    };
    // True when the results are levels, false when they are values.
    bool levelsOut() const;
    // True when each line gives an output line.
    bool linePerLine() const;
    void headerLine(std::string_view line, std::string& out);
    // The names of the columns: the inputs', and the results'.
    std::vector<std::string> inputNames() const;
    std::vector<std::string> resultNames() const;
    std::string resultName() const;
    std::string missingColumn(std::size_t column) const;
    bool accumulate(const Value& value, const levels::WideReal& hours, unsigned long long number,
                    std::string_view line, std::string& out, std::string& err);
    void appendValue(std::string& out, const Value& value) const;
    // The zone letter of a result, after a separator, with --zone; `frequency` is the
    // line's, for a result of another quantity than velocity.
    void appendZone(std::string& out, const levels::WideReal& result,
                    const levels::WideReal& frequency) const;
    // x of the results' quantity as a velocity at `frequency`.
    levels::WideReal toVelocity(const levels::WideReal& x, const levels::WideReal& frequency) const;
    char separator() const { return layout_.separator != 0 ? layout_.separator : ' '; }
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
    levels::EnergyTotal* total_;
    bool energies_ = false;      // a total whose lines give their energies straight
    levels::WideReal zoneScale_; // a result times this (a level: its value) is in mm/s RMS,
                                 // but for 2 pi f without --freq
    std::vector<std::string_view> fields_;
    std::string entry_; // room for a field in Windows-1251
};

} // namespace vibroconv
