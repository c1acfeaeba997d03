/*
 * Makes the on-screen button components known to the registry under the names given here.
 */
#include "kits/driving/RegisterControls.h"

#include "kits/driving/AxisButton.h"
#include "kits/driving/KeyButton.h"

namespace kits::driving {

void register_control_components(engine::Registry& registry) {
    registry.add<AxisButton>("AxisButton");
    registry.add<KeyButton>("KeyButton");
}

} // namespace kits::driving
