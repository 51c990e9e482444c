// The plain arguments pulled during the current evaluation: each is pulled once, when the
// evaluation first meets it, and read from here after that.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

namespace flowkit {

struct ArgumentCache
{
    void resize(std::size_t count)
    {
        values.resize(count, 0.0);
        pulled.resize(count, 0);
    }
    // At the start of every evaluation.
    void forget() { std::fill(pulled.begin(), pulled.end(), std::uint8_t{0}); }

    std::vector<double> values;
    std::vector<std::uint8_t> pulled;
};

} // namespace flowkit
