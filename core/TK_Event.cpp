/*
 * Runs the links between components from one loop. fireOutput calls an input with a record; the
 * input may call deferOutput to leave the next link in that record, and the loop fires it after
 * the input returns. Data inputs work the other way, by calling the provider with a record to
 * fill. Both paths depend on one switch, off at start.
 */
#include "core/TK_Event.h"

namespace flowkit {

namespace {

bool dispatchSwitch = false;

void callLink(const TK_Event& link, TData& d)
{
    (link.target->*link.method)(d, link.index);
}

} // namespace

void setDispatch(bool on)
{
    dispatchSwitch = on;
}

bool dispatchOn()
{
    return dispatchSwitch;
}

void fireOutput(const TK_Event& link, TData& d)
{
    const TK_Event* e = &link;
    // The switch is looked at before every step: when a fired input switches dispatch
    // off (the main window's close handling), nothing deferred after it fires.
    while (e != nullptr && e->linked() && dispatchSwitch) {
        callLink(*e, d);
        if ((d.kind & pendingFlag) == 0)
            break;
        // Cleared before the next call: an input that defers nothing leaves it clear, which ends
        // the loop instead of firing the same link again.
        d.kind = static_cast<std::uint8_t>(d.kind & ~pendingFlag);
        e = d.pendingEvent;
    }
}

void deferOutput(TData& d, const TData& value, const TK_Event& link)
{
    if (&d != &value)
        d = value;
    d.kind = static_cast<std::uint8_t>(d.kind | pendingFlag);
    // Kept by address, so the link must still exist when the loop reaches it.
    d.pendingEvent = &link;
}

void deferOutput(TData& d, const TK_Event& link)
{
    makeEmpty(d);
    d.kind = pendingFlag;
    d.pendingEvent = &link;
}

void consumeValue(TData& d)
{
    if (d.next != nullptr)
        d = *d.next;
    else
        d.kind = kindEmpty;
}

TData readInput(TData& d, const TK_Event& dataInput, const TData* defaultValue)
{
    if (dataInput.linked()) {
        TData r;
        // With dispatch off, r stays empty and is returned as the answer; neither the default nor
        // d is used.
        if (dispatchSwitch)
            callLink(dataInput, r);
        r.next = nullptr;
        if (r.kind != kindUnanswered)
            return r;
    }
    if (defaultValue != nullptr && defaultValue->kind != kindEmpty)
        return *defaultValue;
    TData r = d;
    r.next = nullptr;
    consumeValue(d);
    return r;
}

std::string readInputText(TData& d, const TK_Event& dataInput, const std::string& defaultText)
{
    if (dataInput.linked()) {
        TData r;
        if (dispatchSwitch)
            callLink(dataInput, r);
        if (r.kind != kindUnanswered)
            return toText(r);
    }
    if (!defaultText.empty())
        return defaultText;
    if (d.kind == kindEmpty)
        return defaultText;
    std::string text = toText(d);
    consumeValue(d);
    return text;
}

void askInput(TData& d, const TK_Event& dataInput)
{
    if (!dataInput.linked()) {
        d.kind = kindUnanswered;
        return;
    }
    if (dispatchSwitch)
        callLink(dataInput, d);
}

} // namespace flowkit
