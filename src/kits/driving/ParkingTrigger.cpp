/*
 * Counts vehicle colliders inside a trigger and reports the spot to the level manager after each
 * counted change.
 */
#include "kits/driving/ParkingTrigger.h"

#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "kits/driving/VehicleTags.h"

namespace kits::driving {

void ParkingTrigger::on_trigger_enter(engine::Collider& other) {
    if (!is_vehicle_part(other.object())) return;
    ++occupants;
    tell_level();
}

void ParkingTrigger::on_trigger_exit(engine::Collider& other) {
    // The zero check keeps an exit without a counted entry from driving the count negative.
    if (!is_vehicle_part(other.object()) || occupants == 0) return;
    --occupants;
    tell_level();
}

void ParkingTrigger::tell_level() {
    // With two parts inside, one leaving takes occupants from 2 to 1 and the spot still reports
    // occupied.
    if (DrivingLevel* level = find_driving_level(scene())) level->set_parking_spot(spot, occupants > 0);
}

void ParkingTrigger::describe(engine::TypeBuilder<ParkingTrigger>& t) {
    t.field("spot", &ParkingTrigger::spot);
    t.hidden("occupants", &ParkingTrigger::occupants);
}

} // namespace kits::driving
