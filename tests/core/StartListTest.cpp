#include "core/StartList.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace flowkit;

namespace {

std::string ran;

// A component whose start action records its name and then does what the case asks of it
// to the list.
class Starter : public TObject
{
public:
    explicit Starter(char name) : name(name) {}
    void start()
    {
        ran += name;
        if (removes)
            removeStartActions(removes);
        if (adds)
            addStartAction(adds, &Starter::start);
    }
    char name;
    Starter* removes = nullptr;
    Starter* adds = nullptr;
};

TEST(StartList, RunsOnceInOrderWhileActionsRemoveOrAddActions)
{
    const struct
    {
        char remover; // this one's action removes...
        char removed; // ...this one's (0: none)
        char adder;   // this one's action adds...
        char added;   // ...this one's (0: none)
        const char* expected;
    } cases[] = {
        {0, 0, 0, 0, "abc"},
        {'a', 'a', 0, 0, "abc"}, // removing itself does not skip the next one
        {'b', 'b', 0, 0, "abc"},
        {'c', 'c', 0, 0, "abc"},
        {'a', 'b', 0, 0, "ac"}, // a later one that was removed does not run
        {'a', 'c', 0, 0, "ab"},
        {'b', 'a', 0, 0, "abc"}, // one that has run already: nothing changes
        {'c', 'a', 0, 0, "abc"},
        {0, 0, 'b', 'd', "abcd"}, // an action added while the list runs runs too
        {'d', 'd', 'b', 'd', "abcd"},
        {'b', 'c', 'b', 'c', "abc"}, // removed, then added again at the end
    };
    for (const auto& c : cases) {
        Starter a('a'), b('b'), cc('c'), d('d');
        Starter* all[] = {&a, &b, &cc, &d};
        const auto find = [&](char name) -> Starter* {
            for (Starter* s : all)
                if (s->name == name)
                    return s;
            return nullptr;
        };
        if (c.remover)
            find(c.remover)->removes = find(c.removed);
        if (c.adder)
            find(c.adder)->adds = find(c.added);
        addStartAction(&a, &Starter::start);
        addStartAction(&b, &Starter::start);
        addStartAction(&cc, &Starter::start);
        ran.clear();
        runStartList();
        EXPECT_EQ(ran, c.expected)
            << c.remover << " removes " << c.removed << ", " << c.adder << " adds " << c.added;
        ran.clear();
        runStartList(); // emptied: nothing runs twice
        EXPECT_EQ(ran, "");
    }
}

TEST(StartList, RemovedBeforeTheStartNeverRuns)
{
    Starter a('a'), b('b');
    addStartAction(&a, &Starter::start);
    addStartAction(&b, &Starter::start);
    addStartAction(&a, &Starter::start);
    removeStartActions(&a);
    ran.clear();
    runStartList();
    EXPECT_EQ(ran, "b");
}

} // namespace
