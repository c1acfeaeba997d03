#pragma once
// What the coupling trailer asks of the truck's switchboard: whether the truck's engine runs. The
// switchboard sits a layer above the trailers and implements it, so a trailer never needs it.
#include "engine/core/Component.h"

namespace game::trailers {

class TruckPower : public engine::Component {
public:
    /// True while the truck's engine runs.
    virtual bool truck_running() const = 0;
};

} // namespace game::trailers
