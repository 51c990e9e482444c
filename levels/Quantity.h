// The vibration quantities: displacement, velocity and acceleration, each the derivative
// of the one before. For a sinusoid of angular frequency w = 2 pi f they convert by w:
// v = w d, a = w v.
#pragma once

namespace levels {

enum class Quantity
{
    displacement,
    velocity,
    acceleration,
};

// How many times displacement is differentiated to give `q`: 0, 1 or 2.
constexpr int derivativeOrder(Quantity q)
{
    return static_cast<int>(q);
}

constexpr const char* quantityName(Quantity q)
{
    switch (q) {
    case Quantity::displacement:
        return "displacement";
    case Quantity::velocity:
        return "velocity";
    case Quantity::acceleration:
        break;
    }
    return "acceleration";
}

} // namespace levels
