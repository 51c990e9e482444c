// The start list: actions that components add while they are created, run once by the
// program's start step in the order they were added.
#pragma once

#include "core/TK_Event.h"

#include <type_traits>

namespace flowkit {

using StartAction = void (TObject::*)();

void addStartAction(TObject* object, StartAction action);

template <typename Component> void addStartAction(Component* object, void (Component::*action)())
{
    static_assert(std::is_base_of_v<TObject, Component>, "a start action belongs to a component");
    addStartAction(static_cast<TObject*>(object), static_cast<StartAction>(action));
}

// Forgets the actions of `object` (it is going away before the start). Allowed while the
// list runs, from an action: the removed actions that have not run yet do not run.
void removeStartActions(TObject* object);

// Runs the actions in the order they were added, then empties the list. Actions added
// while it runs are run too.
void runStartList();

} // namespace flowkit
