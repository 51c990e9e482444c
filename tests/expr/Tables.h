// Table helpers of the engine tests: a row is a formula with its value, or with its error
// code and the position the component reports.
#pragma once

#include "EvaluateFormula.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <string>
#include <vector>

namespace exprtest {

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
        const auto r = flowkit::evaluateFormula(row.formula, args, degrees);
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
        const auto r = flowkit::evaluateFormula(row.formula, args, degrees);
        EXPECT_EQ(r.errorCode, row.code) << "'" << row.formula << "'";
        EXPECT_EQ(r.position, row.position) << "'" << row.formula << "'";
    }
}

} // namespace exprtest
