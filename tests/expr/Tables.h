// Table helpers of the engine tests: a row is a formula with its value, or with its error
// code and the position the engine reports. Every row goes through the engine's public
// interface only.
#pragma once

#include "expr/FormulaEngine.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace exprtest {

// Arguments from a list of reals (beyond the list 0.0, no provider for the indexed and
// parameter forms), with a log of every read: "p1" for a pull of argument 1, "a1" for an
// ask of argument 1.
class ListedArguments final : public flowkit::ArgumentSource
{
public:
    explicit ListedArguments(std::span<const double> values) : values(values) {}

    flowkit::TData pull(std::size_t index) override
    {
        note('p', index);
        flowkit::TData d;
        if (index < values.size())
            flowkit::makeReal(d, values[index]);
        return d;
    }
    void ask(std::size_t index, flowkit::TData& d) override
    {
        note('a', index);
        d.kind = flowkit::kindUnanswered;
    }

    // Appends "<kind><argument number> " to the log. (Appended piece by piece: GCC 12 at
    // -O3 warns about a literal + std::string here.)
    void note(char kind, std::size_t index)
    {
        log += kind;
        log += std::to_string(index + 1);
        log += ' ';
    }

    std::span<const double> values;
    std::string log;
};

// One evaluation by a freshly set-up engine: as many arguments as `args` holds, '%0'
// reading 0. Each row is evaluated by both readings, the compiled program and the one-pass
// reading, which must agree bit for bit, in error code and position, and in the arguments
// they read.
inline flowkit::Evaluation evaluate(const std::string& formula, std::span<const double> args = {},
                                    bool degrees = false)
{
    const flowkit::FormulaSettings settings{static_cast<std::int32_t>(args.size()), formula, 0.0,
                                            degrees};
    flowkit::FormulaEngine compiled;
    compiled.setUp(settings);
    ListedArguments compiledSource(args);
    const flowkit::Evaluation k = compiled.evaluate(compiledSource, flowkit::Reading::compiled);

    flowkit::FormulaEngine onePass;
    onePass.setUp(settings);
    ListedArguments onePassSource(args);
    const flowkit::Evaluation o = onePass.evaluate(onePassSource, flowkit::Reading::onePass);

    EXPECT_EQ(k.errorCode, o.errorCode) << "'" << formula << "': the two readings differ";
    EXPECT_EQ(k.position, o.position) << "'" << formula << "': the two readings differ";
    EXPECT_EQ(k.limit, o.limit) << "'" << formula << "': the two readings differ";
    EXPECT_EQ(std::bit_cast<std::uint64_t>(k.value), std::bit_cast<std::uint64_t>(o.value))
        << "'" << formula << "': the two readings differ";
    EXPECT_EQ(compiledSource.log, onePassSource.log)
        << "'" << formula << "': the two readings differ";
    return o;
}

struct ValueRow
{
    std::string formula;
    double value; // compared bit for bit
};

struct ErrorRow
{
    std::string formula;
    std::int16_t code;
    std::int16_t position;
};

inline std::uint64_t bits(double x)
{
    return std::bit_cast<std::uint64_t>(x);
}

inline void expectValues(const std::vector<ValueRow>& rows, std::vector<double> args = {},
                         bool degrees = false)
{
    for (const auto& row : rows) {
        const auto r = evaluate(row.formula, args, degrees);
        EXPECT_TRUE(r.ok()) << "'" << row.formula << "': error " << r.errorCode << " at "
                            << r.position;
        if (r.ok()) {
            EXPECT_EQ(bits(r.value), bits(row.value))
                << "'" << row.formula << "' gives " << r.value << ", not " << row.value;
        }
    }
}

inline void expectErrors(const std::vector<ErrorRow>& rows, std::vector<double> args = {},
                         bool degrees = false)
{
    for (const auto& row : rows) {
        const auto r = evaluate(row.formula, args, degrees);
        EXPECT_EQ(r.errorCode, row.code) << "'" << row.formula << "'";
        EXPECT_EQ(r.position, row.position) << "'" << row.formula << "'";
    }
}

} // namespace exprtest
