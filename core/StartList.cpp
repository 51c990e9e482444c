#include "StartList.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace flowkit {

namespace {

struct Entry
{
    TObject* object;
    StartAction action;
};

std::vector<Entry>& startList()
{
    static std::vector<Entry> list;
    return list;
}

} // namespace

void addStartAction(TObject* object, StartAction action)
{
    startList().push_back({object, action});
}

void removeStartActions(TObject* object)
{
    auto& list = startList();
    list.erase(std::remove_if(list.begin(), list.end(),
                              [object](const Entry& e) { return e.object == object; }),
               list.end());
}

void runStartList()
{
    auto& list = startList();
    // By index: an action may add to the list, or remove itself, while it runs.
    for (std::size_t i = 0; i < list.size(); ++i) {
        const Entry e = list[i];
        (e.object->*e.action)();
    }
    list.clear();
}

} // namespace flowkit
