#pragma once
// One of the six triggers of a parking area (corners 1 to 4, front, back). It tells the level
// manager that its spot is occupied while a part of the driven vehicle or a trailer stays in it,
// and free once the last such part has left.
#include "engine/core/Component.h"
#include "engine/scene/Registry.h"
#include "kits/driving/DrivingLevel.h"

namespace kits::driving {

class ParkingTrigger : public engine::Component {
public:
    ParkingSpot spot = ParkingSpot::Corner1; ///< which of the six this trigger is

    void on_trigger_enter(engine::Collider& other) override;
    void on_trigger_exit(engine::Collider& other) override;

    static void describe(engine::TypeBuilder<ParkingTrigger>& t);

private:
    void tell_level();

    int occupants = 0; ///< vehicle and trailer colliders inside now
};

} // namespace kits::driving
