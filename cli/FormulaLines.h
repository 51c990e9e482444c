// One formula evaluated for each line, the line's fields being its arguments.
#pragma once

#include "cli/LineRunner.h"
#include "expr/FormulaRunner.h"

#include <string>
#include <string_view>
#include <vector>

namespace vibroconv {

class FormulaLines final : public LineRunner
{
public:
    // `formula` is Windows-1251 text.
    FormulaLines(std::string_view formula, bool exact);

    // The fields of `lineUtf8`, separated by blanks, are %1, %2, ... of line `number`. The
    // value on its output line, or an empty line and the message
    // "vibroconv-cli: line N: REASON".
    bool run(std::string_view lineUtf8, LineFault fault, unsigned long long number,
             std::string& out, std::string& err) override;

    // Every evaluation starts afresh ('%0' reads 0), so a line's value is the line's alone.
    bool dependsOnLineAlone() const override { return true; }

private:
    static bool fail(unsigned long long number, std::string_view reason, std::string& out,
                     std::string& err);

    flowkit::FormulaRunner formula_;
    std::size_t formulaLength_;
    bool exact_;
    std::vector<double> arguments_; // their room kept from line to line
    std::string field_;             // room for a field in Windows-1251
};

} // namespace vibroconv
