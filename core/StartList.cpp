#include "core/StartList.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace flowkit {

namespace {

struct Entry
{
    TObject* object; // null: removed while the list runs
    StartAction action;
};

std::vector<Entry>& startList()
{
    static std::vector<Entry> list;
    return list;
}

bool running = false;

} // namespace

void addStartAction(TObject* object, StartAction action)
{
    startList().push_back({object, action});
}

void removeStartActions(TObject* object)
{
    auto& list = startList();
    const auto of = [object](const Entry& e) { return e.object == object; };
    if (running) {
        // Blanked, not erased: the run goes on by index past this place.
        for (Entry& e : list)
            if (of(e))
                e.object = nullptr;
        return;
    }
    list.erase(std::remove_if(list.begin(), list.end(), of), list.end());
}

void runStartList()
{
    auto& list = startList();
    running = true;
    // By index: an action may add to the list, or remove actions, while it runs.
    for (std::size_t i = 0; i < list.size(); ++i) {
        const Entry e = list[i];
        if (e.object)
            (e.object->*e.action)();
    }
    list.clear();
    running = false;
}

} // namespace flowkit
