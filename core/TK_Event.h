// Links between components and the event dispatch that runs them.
//
// An output of a component fires an input of another; a data input pulls a value from a
// data provider. Both are a TK_Event: the operation to call, the component to call it
// on and a 16-bit index passed along. Inputs never fire their outputs from inside
// themselves: they defer them into the record they were given, and the firing loop of
// fireOutput fires them after the input has returned, so chains run flat, not nested.
#pragma once

#include "core/TData.h"
#include "core/TObject.h"

#include <cstdint>
#include <string>
#include <type_traits>

namespace flowkit {

// An input operation or a data-provider operation: called on the target with the value
// (passed by reference) and the link's index.
using TEventMethod = void (TObject::*)(TData& data, std::uint16_t index);

struct TK_Event
{
    TEventMethod method = nullptr; // empty: not linked
    TObject* target = nullptr;     // not owned
    std::uint16_t index = 0;

    bool linked() const { return method != nullptr; }
};

// Links `field` to `operation` of `target`.
template <typename Component>
void installLink(TK_Event& field, void (Component::*operation)(TData&, std::uint16_t),
                 Component* target, std::uint16_t index)
{
    static_assert(std::is_base_of_v<TObject, Component>, "a link target is a component");
    field.method = static_cast<TEventMethod>(operation);
    field.target = target;
    field.index = index;
}

// The process-wide switch: while it is off nothing fires and linked data inputs read as
// empty. Off at start.
void setDispatch(bool on);
bool dispatchOn();

// Fires `link` with d, then every output deferred into d, in one loop.
void fireOutput(const TK_Event& link, TData& d);

// Used by an input in place of firing `link` itself: d becomes a copy of value, marked
// pending, and the firing loop that called the input fires `link` with it.
void deferOutput(TData& d, const TData& value, const TK_Event& link);
// The same with no value to pass: d becomes empty and pending.
void deferOutput(TData& d, const TK_Event& link);

// Reads a data input: through its link when it has one, else the default when it is
// not empty, else the incoming d, which is consumed (it moves on to its next value).
TData readInput(TData& d, const TK_Event& dataInput, const TData* defaultValue = nullptr);
// The same, as text.
std::string readInputText(TData& d, const TK_Event& dataInput, const std::string& defaultText = {});
// Asks the provider of a linked data input to answer in d; an unlinked input marks d
// `kindUnanswered`.
void askInput(TData& d, const TK_Event& dataInput);

// Replaces d by the next value of its chain, or makes it empty when there is none.
void consumeValue(TData& d);

} // namespace flowkit
