// Fuzzes the formula engine. The first byte chooses the settings (degrees); the rest is
// the formula text. Argument 1 is a real, argument 2 an array and argument 3 a matrix, so
// that the plain, parameter and indexed forms all reach a provider. Each input is
// evaluated twice ('%0').
#include "core/TArrayValue.h"
#include "core/TMatrixValue.h"
#include "expr/FormulaEngine.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

using namespace flowkit;

namespace {

class Providers final : public ArgumentSource
{
public:
    Providers() : matrix(3, 3)
    {
        array.items.resize(4);
        for (int i = 0; i < 4; ++i)
            makeReal(array.items[static_cast<std::size_t>(i)], i * 1.5);
        TData item;
        makeReal(item, 7);
        matrix.setItem(1, 1, item);
        makeString(item, "1e400");
        matrix.setItem(2, 2, item);
    }
    TData pull(std::size_t index) override
    {
        TData d;
        if (index == 0)
            makeReal(d, 3.25);
        return d;
    }
    void ask(std::size_t index, TData& d) override
    {
        if (index == 0)
            makeReal(d, toReal(d) * 0.5 + 2.5);
        else if (index == 1)
            makeArrayRef(d, array);
        else
            makeMatrixRef(d, matrix);
    }

    TArrayValue array;
    TMatrixValue matrix;
};

void check(bool condition)
{
    if (!condition)
        __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const std::uint8_t flags = data[0];
    const std::string formula(reinterpret_cast<const char*>(data) + 1, size - 1);

    Providers providers;
    FormulaEngine m;
    m.setUp({3, formula, 1.0, (flags & 1) != 0});
    for (int round = 1; round <= 2; ++round) {
        const Evaluation e = m.evaluate(providers);
        if (e.ok()) {
            check(m.position() == -1);
            check(std::isfinite(e.value));
        } else {
            check(e.errorCode == errSyntax || e.errorCode == errCalc);
            check(e.position >= 0 && static_cast<std::size_t>(e.position) <= formula.size());
        }
    }
    return 0;
}
