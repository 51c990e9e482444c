// The splitter on its own: outputs in order, each with its own copy of the value, each
// chain finished before the next output fires. The tool's two splitters cannot show
// this: their targets neither change the value nor start chains that could interleave.
#include "components/TKHub.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace flowkit;

namespace {

std::vector<std::string> visits;

// Records what it gets; with `next` linked it changes the value it was given and passes
// it on, so a shared value or an interleaved chain would show in `visits`.
class Station : public TObject
{
public:
    explicit Station(std::string name) : name(std::move(name)) {}
    void take(TData& d, std::uint16_t)
    {
        visits.push_back(name + " " + toText(d));
        if (!next.linked())
            return;
        TData changed;
        makeString(changed, toText(d) + "+" + name);
        deferOutput(d, changed, next);
    }
    std::string name;
    TK_Event next;
};

TEST(TKHub, EachOutputGetsItsOwnCopyAndItsChainRunsToTheEndFirst)
{
    setDispatch(true);
    Station a("a"), afterA("a2"), b("b"), c("c");
    installLink(a.next, &Station::take, &afterA, 0);
    TKHub hub;
    hub.setOutCount(3);
    ASSERT_EQ(hub.outCount(), 3);
    installLink(hub.out(1), &Station::take, &a, 0);
    installLink(hub.out(2), &Station::take, &b, 0);
    installLink(hub.out(3), &Station::take, &c, 0);
    TK_Event input;
    installLink(input, &TKHub::fire, &hub, 0);

    visits.clear();
    TData value;
    makeString(value, "v");
    fireOutput(input, value);
    EXPECT_EQ(visits, (std::vector<std::string>{"a v", "a2 v+a", "b v", "c v"}));

    // An unlinked output in the middle is passed over.
    hub.out(2) = TK_Event{};
    visits.clear();
    makeString(value, "w");
    fireOutput(input, value);
    EXPECT_EQ(visits, (std::vector<std::string>{"a w", "a2 w+a", "c w"}));
    setDispatch(false);
}

TEST(TKHub, OutputCountBelowOneHasNoOutputs)
{
    for (int count : {0, -1, -2147483647 - 1}) {
        TKHub hub;
        hub.setOutCount(count);
        EXPECT_EQ(hub.outCount(), 0) << count;
        TData value;
        hub.fire(value, 0); // nothing to fire
    }
}

} // namespace
