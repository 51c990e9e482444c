// The comparator on its own: every relation, its defaults, and the value it passes on.
// The tool links only "less than" with a default on the right; the rest is checked here.
#include "components/TKIf_else.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace flowkit;

namespace {

// Answers a data input with its value; records what the comparator's outputs bring.
class Probe : public TObject
{
public:
    // Copies the value at the moment it is asked, so a test can change `value` between two
    // firings.
    void answer(TData& d, std::uint16_t) { d = value; }
    // The prefix names the output that fired, so `got` shows the branch, the value and the order
    // in one list.
    void whenTrue(TData& d, std::uint16_t) { got.push_back("true " + toText(d)); }
    void whenFalse(TData& d, std::uint16_t) { got.push_back("false " + toText(d)); }
    TData value;
    std::vector<std::string> got;
};

TData real(double x)
{
    TData d;
    makeReal(d, x);
    return d;
}

// Dispatch is a global switch and links do not fire while it is off. TearDown also runs after a
// failed assertion, so the next test starts with it off.
struct Dispatching : ::testing::Test
{
    void SetUp() override { setDispatch(true); }
    void TearDown() override { setDispatch(false); }
};

TEST_F(Dispatching, EveryRelationChoosesTheOutputAndPassesTheIncomingValueOn)
{
    const struct
    {
        std::uint8_t relation;
        double left;
        double right;
        bool holds;
    } cases[] = {
        {relEqual, 5, 5, true},          {relEqual, 5, 6, false},
        {relLess, 5, 6, true},           {relLess, 5, 5, false},
        {relLess, 6, 5, false},          {relGreater, 6, 5, true},
        {relGreater, 5, 5, false},       {relLessEqual, 5, 5, true},
        {relLessEqual, 6, 5, false},     {relGreaterEqual, 5, 5, true},
        {relGreaterEqual, 4, 5, false},  {relNotEqual, 4, 5, true},
        {relNotEqual, 5, 5, false},      {6, 5, 5, false}, // an unknown relation never holds
        {relLess, -1e-300, 1e-07, true}, {relLess, 1e-07, 1e-07, false},
    };
    for (const auto& c : cases) {
        // New probes for each case, so `got` can hold one entry at most from this comparison.
        Probe leftSide, rightSide, out;
        leftSide.value = real(c.left);
        rightSide.value = real(c.right);
        TKIf_else check;
        check.relation = c.relation;
        installLink(check.left, &Probe::answer, &leftSide, 0);
        installLink(check.right, &Probe::answer, &rightSide, 0);
        installLink(check.whenTrue, &Probe::whenTrue, &out, 0);
        installLink(check.whenFalse, &Probe::whenFalse, &out, 0);
        TK_Event input;
        installLink(input, &TKIf_else::compare, &check, 0);
        TData incoming;
        // A text that matches neither operand: seeing it at the output proves that the incoming
        // value was passed on, not the left or right one.
        makeString(incoming, "incoming");
        fireOutput(input, incoming);
        // Comparing the whole list also catches both outputs firing, or neither.
        EXPECT_EQ(out.got, std::vector<std::string>{(c.holds ? "true " : "false ") +
                                                    std::string("incoming")})
            << int(c.relation) << ": " << c.left << " against " << c.right;
    }
}

TEST_F(Dispatching, DefaultsStandInForUnlinkedSidesOnly)
{
    Probe side, out;
    side.value = real(3);
    TKIf_else check;
    check.relation = relLess;
    // Were it used, 100 < 4 would fail and the first result would read "false 7" instead of "true
    // 7".
    check.defaultLeft = real(100); // unused: the left side is linked
    check.defaultRight = real(4);
    installLink(check.left, &Probe::answer, &side, 0);
    installLink(check.whenTrue, &Probe::whenTrue, &out, 0);
    installLink(check.whenFalse, &Probe::whenFalse, &out, 0);
    TK_Event input;
    installLink(input, &TKIf_else::compare, &check, 0);

    TData incoming = real(7);
    fireOutput(input, incoming); // 3 < 4
    // The linked side is asked again at each firing, so the new value takes effect without
    // relinking.
    side.value = real(4);
    incoming = real(8);
    fireOutput(input, incoming); // 4 < 4 does not hold
    EXPECT_EQ(out.got, (std::vector<std::string>{"true 7", "false 8"}));

    // Both sides unlinked: the defaults are compared.
    TKIf_else plain;
    plain.relation = relGreater;
    plain.defaultLeft = real(2);
    plain.defaultRight = real(1);
    // The false output stays unlinked, so a wrong outcome would leave the list empty.
    installLink(plain.whenTrue, &Probe::whenTrue, &out, 0);
    // Installing a link on the same event replaces its target: `check` no longer answers, or its 4
    // < 4 would add "false 9".
    installLink(input, &TKIf_else::compare, &plain, 0);
    out.got.clear();
    incoming = real(9);
    fireOutput(input, incoming);
    EXPECT_EQ(out.got, (std::vector<std::string>{"true 9"}));
}

} // namespace
