// Fuzzes the formula engine through TKMathEval::calculate. The first byte chooses the
// settings (degrees, integer result, error output linked); the rest is the formula text.
// Argument 1 is a real, argument 2 an array and argument 3 a matrix, so that the plain,
// parameter and indexed forms all reach a provider. Each input is evaluated twice ('%0').
#include "MessageBox.h"
#include "TArrayValue.h"
#include "TKMathEval.h"
#include "TMatrixValue.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

using namespace flowkit;

namespace {

class Providers : public TObject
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
    void real(TData& d, std::uint16_t) { makeReal(d, toReal(d) * 0.5 + 2.5); }
    void arrayRef(TData& d, std::uint16_t) { makeArrayRef(d, array); }
    void matrixRef(TData& d, std::uint16_t) { makeMatrixRef(d, matrix); }

    TArrayValue array;
    TMatrixValue matrix;
};

class Probe : public TObject
{
public:
    void input(TData& d, std::uint16_t)
    {
        ++fired;
        kind = d.kind;
        value = d.realValue;
    }
    int fired = 0;
    std::uint8_t kind = 0;
    double value = 0;
};

bool setUpOnce()
{
    setDispatch(true);
    setMessageBoxHook([](const std::string&, const std::string& caption) {
        if (caption != "String-Debug")
            __builtin_trap();
    });
    return true;
}

void check(bool condition)
{
    if (!condition)
        __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const bool ready = setUpOnce();
    (void)ready;
    if (size == 0)
        return 0;
    const std::uint8_t flags = data[0];
    const std::string formula(reinterpret_cast<const char*>(data) + 1, size - 1);

    Providers providers;
    Probe results;
    Probe errors;
    TKMathEval m;
    m.setArgCount(3);
    m.setFormula(formula);
    m.realResult = (flags & 2) == 0;
    m.setInitialResult(1.0);
    m.setUseDegrees((flags & 1) != 0);
    installLink(m.argLinks[0], &Providers::real, &providers, 0);
    installLink(m.argLinks[1], &Providers::arrayRef, &providers, 1);
    installLink(m.argLinks[2], &Providers::matrixRef, &providers, 2);
    installLink(m.result, &Probe::input, &results, 0);
    if ((flags & 4) != 0)
        installLink(m.error, &Probe::input, &errors, 0);
    TK_Event trigger;
    installLink(trigger, &TKMathEval::calculate, &m, 0);

    for (int round = 1; round <= 2; ++round) {
        TData d;
        makeReal(d, 3.25);
        fireOutput(trigger, d);
        if (m.errorCode == errNone) {
            check(m.pos == -1);
            check(std::isfinite(m.lastResult));
            check(results.fired == round - errors.fired);
        } else {
            check(m.errorCode == errSyntax || m.errorCode == errCalc);
            check(m.pos >= 0 && static_cast<std::size_t>(m.pos) <= formula.size());
        }
    }
    return 0;
}
