// The frequency weightings of ISO 8041-1 (Wb Wc Wd We Wf Wh Wj Wk Wm): each the product of
// a band limit (a second-order high-pass and low-pass), an acceleration-velocity
// transition and an upward step, in s = j 2 pi f, times a gain. Their factor |W(f)| at
// any frequency, from the parameters the standard gives, on wide reals.
#pragma once

#include "levels/WideReal.h"

#include <span>
#include <string>
#include <string_view>

namespace levels {

struct Weighting
{
    const char* name; // "Wk"
    const char* use;  // "whole body, vertical z (ISO 2631-1)"
};

// The nine, in the order of their names.
std::span<const Weighting> weightings();

// The weighting named `name` (any case: "wk", "Wk"); null when there is none.
const Weighting* findWeighting(std::string_view name);

// "Wb Wc Wd We Wf Wh Wj Wk Wm", for a message about a name that is not known.
std::string knownWeightings();

// |W(f)| for f > 0.
WideReal weightingFactor(const Weighting& weighting, WideReal frequency);

} // namespace levels
