// The plain arguments pulled during the current evaluation: each is pulled once, when the
// evaluation first meets it, and read from here after that.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

namespace flowkit {

class ArgumentCache
{
public:
    void resize(std::size_t count)
    {
        values_.resize(count, 0.0);
        pulledIn_.resize(count, 0);
    }

    // At the start of every evaluation: nothing is pulled yet. An argument counts as pulled
    // when it was pulled in the current evaluation, so nothing needs clearing but once in
    // 2^32 evaluations.
    void forget()
    {
        if (++evaluation_ == 0) {
            std::fill(pulledIn_.begin(), pulledIn_.end(), 0u);
            evaluation_ = 1;
        }
    }

    bool pulled(std::size_t i) const { return pulledIn_[i] == evaluation_; }
    double value(std::size_t i) const { return values_[i]; }
    void keep(std::size_t i, double value)
    {
        values_[i] = value;
        pulledIn_[i] = evaluation_;
    }

private:
    std::vector<double> values_;
    std::vector<std::uint32_t> pulledIn_; // the evaluation that pulled each argument
    std::uint32_t evaluation_ = 1;
};

} // namespace flowkit
