// Fuzzes the two readings of the formula engine against each other: the compiled program and
// the one-pass reading must give the same value bit for bit, the same error code and
// position, and read the same arguments in the same order, over three evaluations in a row.
// Byte 0 chooses the settings, bytes 1 and 2 how the arguments answer; the rest is the
// formula text.
#include "core/TArrayValue.h"
#include "core/TMatrixValue.h"
#include "expr/FormulaEngine.h"

#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

using namespace flowkit;

namespace {

void check(bool condition)
{
    if (!condition)
        __builtin_trap();
}

// Answers chosen by two bytes; every request is logged.
class Provider final : public ArgumentSource
{
public:
    Provider(std::uint8_t answers, std::uint8_t values)
        : answers_(answers), values_(values), matrix_(3, 3)
    {
        array_.items.resize(4);
        for (std::size_t i = 0; i < 4; ++i)
            makeReal(array_.items[i], static_cast<double>(i) * 1.5 - 2);
        TData item;
        makeReal(item, 7);
        matrix_.setItem(1, 1, item);
        makeString(item, "1e400");
        matrix_.setItem(2, 2, item);
    }

    TData pull(std::size_t index) override
    {
        log.push_back(static_cast<char>('a' + index));
        TData d;
        const double x = (static_cast<int>((values_ >> (index % 4)) & 7) - 3) * 1.25 + round;
        switch ((answers_ >> (2 * (index % 4))) & 3) {
        case 0:
            makeReal(d, x);
            break;
        case 1:
            makeString(d, std::to_string(x));
            break;
        case 2:
            if ((values_ & 0x80) != 0) {
                d.strValue = "MathEval Exception";
                d.intValue = static_cast<std::int32_t>(values_ & 3) - 1;
            }
            break;
        default:
            makeReal(d, (values_ & 0x40) != 0 ? INFINITY : 0.0);
            break;
        }
        return d;
    }

    void ask(std::size_t index, TData& d) override
    {
        log.push_back(static_cast<char>('A' + index));
        if (index == 0)
            makeArrayRef(d, array_);
        else if (index == 1)
            makeMatrixRef(d, matrix_);
        else if (index == 2 && toReal(d) >= -5)
            makeReal(d, toReal(d) * 0.5 + 2.5);
        else if (index == 2)
            makeEmpty(d);
        else
            d.kind = kindUnanswered;
    }

    std::string log;
    double round = 0;

private:
    std::uint8_t answers_;
    std::uint8_t values_;
    TArrayValue array_;
    TMatrixValue matrix_;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 3)
        return 0;
    const std::uint8_t flags = data[0];
    const std::string formula(reinterpret_cast<const char*>(data) + 3, size - 3);
    const double initial = (flags & 8) != 0 ? INFINITY : (flags >> 4) - 4.5;
    const FormulaSettings settings{1 + ((flags >> 1) & 3), formula, initial, (flags & 1) != 0};

    FormulaEngine compiled;
    FormulaEngine onePass;
    compiled.setUp(settings);
    onePass.setUp(settings);
    Provider a(data[1], data[2]);
    Provider b(data[1], data[2]);
    for (int round = 0; round < 3; ++round) {
        a.round = b.round = round;
        const Evaluation k = compiled.evaluate(a, Reading::compiled);
        const Evaluation o = onePass.evaluate(b, Reading::onePass);
        check(k.errorCode == o.errorCode);
        check(k.position == o.position);
        check(std::bit_cast<std::uint64_t>(k.value) == std::bit_cast<std::uint64_t>(o.value));
        check(a.log == b.log);
        check(compiled.errorCode() == onePass.errorCode());
        check(compiled.position() == onePass.position());
        check(std::bit_cast<std::uint64_t>(compiled.lastResult()) ==
              std::bit_cast<std::uint64_t>(onePass.lastResult()));
        if (k.ok())
            check(std::isfinite(k.value));
        else
            check(k.position >= 0 && static_cast<std::size_t>(k.position) <= formula.size());
    }
    return 0;
}
