/*
 * Checks how components pass records over TK_Event links, both pushing values to outputs and
 * pulling them from inputs. An input handler does not call the next one: it defers its output into
 * the record, and the loop in fireOutput fires that once the handler has returned. Reads ask a
 * linked provider first, then fall back to a default and then to the incoming record. A global
 * dispatch switch gates all of this, so the fixture turns it on around its tests.
 */
#include "core/TK_Event.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace flowkit;

namespace {

// Switches dispatch on for a test and off again afterwards.
struct DispatchOn : ::testing::Test
{
    void SetUp() override { setDispatch(true); }
    void TearDown() override { setDispatch(false); }
};

// A component whose input records what it got and defers its own output with the value
// plus one, so chains of them show the order and the nesting of the firing loop.
class Relay : public TObject
{
public:
    // Keeps a reference to the log, so the vector must outlive the relay; the tests declare it
    // first.
    Relay(std::vector<std::string>& log, std::string name) : log_(log), name_(std::move(name)) {}

    // The depth counter is raised around the deferral, so a deferOutput that called the next input
    // directly would log depth 1 or more. The new value goes into a separate record because d
    // still holds the input while the sum is formed.
    void receive(TData& d, std::uint16_t index)
    {
        log_.push_back(name_ + ":" + toText(d) + "@" + std::to_string(index) + " depth " +
                       std::to_string(depth));
        ++depth;
        TData next;
        makeReal(next, toReal(d) + 1);
        deferOutput(d, next, out);
        --depth;
    }

    TK_Event out;
    // Shared by all relays, so that nesting across different components is counted too.
    static int depth;

private:
    std::vector<std::string>& log_;
    std::string name_;
};
int Relay::depth = 0;

// Sits at the far end of a linked input and replies by writing into the record it is handed; calls
// shows whether it was asked at all.
class Provider : public TObject
{
public:
    void answer(TData& d, std::uint16_t) { ++calls, makeString(d, value); }
    void refuse(TData& d, std::uint16_t) { ++calls, d.kind = kindUnanswered; }
    void echoTwice(TData& d, std::uint16_t) { ++calls, makeReal(d, toReal(d) * 2); }

    std::string value = "42";
    int calls = 0;
};

using Links = DispatchOn;

TEST_F(Links, UnlinkedOutputDoesNothing)
{
    TK_Event unlinked;
    TData d;
    makeReal(d, 1);
    // Dispatch is on here, so it is the missing link alone that makes this do nothing.
    fireOutput(unlinked, d);
    EXPECT_EQ(d.kind, kindReal);
    EXPECT_FALSE(unlinked.linked());
}

TEST_F(Links, DeferredOutputsRunAsAFlatLoop)
{
    std::vector<std::string> log;
    Relay a(log, "a"), b(log, "b"), c(log, "c");
    TK_Event start;
    // The three links carry different indexes, 7, 1 and 2, so the log proves that each input
    // receives the index of the link that reached it.
    installLink(start, &Relay::receive, &a, 7);
    installLink(a.out, &Relay::receive, &b, 1);
    installLink(b.out, &Relay::receive, &c, 2);

    TData d;
    makeReal(d, 10);
    fireOutput(start, d);
    // Each input ran after the previous one had returned (depth 0 every time), each
    // with the value the previous one deferred; the last deferral went to an unlinked
    // output and the record keeps its value, without the pending mark.
    EXPECT_EQ(log,
              (std::vector<std::string>{"a:10@7 depth 0", "b:11@1 depth 0", "c:12@2 depth 0"}));
    EXPECT_EQ(d.kind, kindReal);
    EXPECT_EQ(d.realValue, 13);
}

TEST_F(Links, DeferWithoutValueLeavesAnEmptyPendingRecord)
{
    // Has no target, yet the deferral still records it: whether an event is linked matters when it
    // fires, not when it is deferred. The record keeps the event's address, so the event must live
    // until then.
    TK_Event link;
    TData d;
    makeReal(d, 3);
    deferOutput(d, link);
    EXPECT_EQ(d.kind, kindEmpty | pendingFlag);
    EXPECT_EQ(d.pendingEvent, &link);
}

// A default that holds a value wins and leaves the incoming record alone. An empty default is
// passed over and the incoming value is taken out of its record, so a second read finds nothing.
TEST_F(Links, ReadInputFallsBackToDefaultThenToIncomingValue)
{
    TK_Event unlinked;
    TData incoming;
    makeReal(incoming, 5);

    TData def;
    makeReal(def, 1e-7);
    TData r = readInput(incoming, unlinked, &def);
    EXPECT_EQ(r.realValue, 1e-7);
    EXPECT_EQ(incoming.kind, kindReal); // untouched

    TData emptyDefault;
    r = readInput(incoming, unlinked, &emptyDefault);
    EXPECT_EQ(r.kind, kindReal);
    EXPECT_EQ(r.realValue, 5);
    EXPECT_EQ(incoming.kind, kindEmpty); // consumed
    r = readInput(incoming, unlinked, &emptyDefault);
    EXPECT_EQ(r.kind, kindEmpty);
}

TEST_F(Links, ReadInputWalksAChain)
{
    TK_Event unlinked;
    TData second, first;
    makeReal(second, 2);
    makeReal(first, 1);
    // The chain holds a plain pointer to second, which must therefore stay alive while first is
    // read. Each read takes one value off the front: 1, then 2, then empty.
    first.next = &second;
    EXPECT_EQ(readInput(first, unlinked).realValue, 1);
    EXPECT_EQ(readInput(first, unlinked).realValue, 2);
    EXPECT_EQ(readInput(first, unlinked).kind, kindEmpty);
}

TEST_F(Links, LinkedInputAsksTheProviderEveryTime)
{
    Provider p;
    TK_Event input;
    installLink(input, &Provider::answer, &p, 0);
    TData incoming;
    makeReal(incoming, 9);
    TData def;
    makeReal(def, 1);
    EXPECT_EQ(readInput(incoming, input, &def).strValue, "42");
    // Changing the reply between the reads shows that no earlier answer is kept. The provider also
    // outranks both the default and the incoming value, which stays unconsumed.
    p.value = "43";
    EXPECT_EQ(readInputText(incoming, input), "43");
    EXPECT_EQ(p.calls, 2);
    EXPECT_EQ(incoming.kind, kindReal);
}

// A provider that marks the record unanswered counts as if there were no link: the default is
// used, or without one the incoming text, which is consumed and leaves "" for the last read.
TEST_F(Links, UnansweredProviderFallsBack)
{
    Provider p;
    TK_Event input;
    installLink(input, &Provider::refuse, &p, 0);
    TData incoming;
    makeString(incoming, "in");
    EXPECT_EQ(readInputText(incoming, input, "default"), "default");
    EXPECT_EQ(readInputText(incoming, input), "in");
    EXPECT_EQ(incoming.kind, kindEmpty);
    EXPECT_EQ(readInputText(incoming, input), "");
}

TEST_F(Links, AskInputPassesTheRecordOrMarksItUnanswered)
{
    Provider p;
    TK_Event linked, unlinked;
    installLink(linked, &Provider::echoTwice, &p, 0);
    TData d;
    makeReal(d, 4);
    // The provider works on the caller's own record, so 4 comes back doubled in place as 8.
    askInput(d, linked);
    EXPECT_EQ(d.realValue, 8);
    askInput(d, unlinked);
    EXPECT_EQ(d.kind, kindUnanswered);
    EXPECT_EQ(toReal(d), 0.0);
}

// Uses no fixture, as that would switch dispatch on. With it off, a linked input reads empty
// without falling back to the default 5 or the incoming 1, and the provider is not called. An
// asked record stays empty rather than being marked unanswered.
TEST(LinksWithDispatchOff, NothingFiresAndLinkedInputsReadEmpty)
{
    setDispatch(false);
    std::vector<std::string> log;
    Relay a(log, "a");
    Provider p;
    TK_Event out, input;
    installLink(out, &Relay::receive, &a, 0);
    installLink(input, &Provider::answer, &p, 0);
    TData d;
    makeReal(d, 1);
    fireOutput(out, d);
    EXPECT_TRUE(log.empty());

    TData def;
    makeReal(def, 5);
    EXPECT_EQ(readInput(d, input, &def).kind, kindEmpty);
    EXPECT_EQ(readInputText(d, input, "x"), "");
    TData asked;
    askInput(asked, input);
    EXPECT_EQ(asked.kind, kindEmpty);
    EXPECT_EQ(p.calls, 0);
}

// An input that switches dispatch off (as the main window's close handling does) stops
// the chain: what it deferred does not fire.
class Closer : public TObject
{
public:
    void close(TData& d, std::uint16_t)
    {
        setDispatch(false);
        // Deferred after the switch went off, so the record may carry a pending output that the
        // firing loop must not follow.
        deferOutput(d, out);
    }
    TK_Event out;
};

TEST_F(Links, SwitchingOffInsideAChainStopsIt)
{
    std::vector<std::string> log;
    Closer closer;
    Relay after(log, "after");
    TK_Event start;
    installLink(start, &Closer::close, &closer, 0);
    installLink(closer.out, &Relay::receive, &after, 0);
    TData d;
    // Dispatch is still on at this point, so close itself runs; the empty log shows that the loop
    // stopped before reaching the relay behind it.
    fireOutput(start, d);
    EXPECT_TRUE(log.empty());
}

} // namespace
