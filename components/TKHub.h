// The splitter: fires each of its outputs in turn, each with its own copy of the value,
// each chain finished before the next output fires.
#pragma once

#include "core/TK_Event.h"

#include <vector>

namespace flowkit {

class TKHub : public TObject
{
public:
    // Sizes the output array; call before installing links into it.
    void setOutCount(int count);
    int outCount() const { return static_cast<int>(outputs_.size()); }

    // Output i, counted from 1.
    TK_Event& out(int i) { return outputs_.at(static_cast<std::size_t>(i - 1)); }

    // Input.
    void fire(TData& d, std::uint16_t index);

private:
    std::vector<TK_Event> outputs_;
};

} // namespace flowkit
