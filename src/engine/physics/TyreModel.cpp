/*
 * Evaluates a friction curve at one slip value, never returning negative grip.
 */
#include "engine/physics/TyreModel.h"

#include <algorithm>

#include "engine/core/Math.h"

namespace engine {

float grip_at(const WheelFrictionCurve& c, float slip) {
    float value = c.asymptote_value;
    // Testing this first keeps equal extremum and asymptote slips away from inverse_lerp's
    // zero-width range.
    if (slip <= c.extremum_slip) value = c.extremum_value;
    else if (slip < c.asymptote_slip)
        value = lerp(c.extremum_value, c.asymptote_value, inverse_lerp(c.extremum_slip, c.asymptote_slip, slip));
    return std::max(c.stiffness, 0.0f) * std::max(value, 0.0f);
}

} // namespace engine
