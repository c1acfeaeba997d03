/*
 * Turns the upgrade levels stored for the chosen truck into multipliers and applies them to the
 * live vehicle one time. The first update reads the levels, then looks for the kit's vehicle and
 * falls back to the game's own truck component.
 */
#include "game/menus/UpgradeTuning.h"

#include <utility>

#include "engine/core/SceneObject.h"
#include "engine/physics/WheelCollider.h"
#include "engine/prefs/Prefs.h"
#include "game/progress/PrefKeys.h"
#include "game/vehicles/CarControllerTruck.h"
#include "kits/driving/VehicleUpgrades.h"
#include "kits/vehicle/VehicleController.h"

namespace game::menus {
namespace {

void scale_grip(std::vector<engine::Weak<engine::WheelCollider>>& wheels, float factor) {
    for (auto& w : wheels)
        if (auto* c = w.get()) {
            c->forward_friction.stiffness *= factor;
            c->sideways_friction.stiffness *= factor;
        }
}

} // namespace

/// What the bought levels make of the vehicle's own figures (1 = as the scene sets them).
struct UpgradeTuning::Factors {
    float torque, speed, brakes, grip;
};

// Each factor is 1 plus the per-level fraction times the level, so level 0 leaves a figure
// unchanged. With the default fractions, engine level 2 gives torque 1 + 0.15 * 2 = 1.30 and speed
// 1 + 0.05 * 2 = 1.10.
UpgradeTuning::Factors UpgradeTuning::factors() const {
    using kits::driving::UpgradePart;
    const int truck = game::progress::keys::TruckID.read(prefs());
    const auto level = [&](UpgradePart p) { return static_cast<float>(kits::driving::upgrade_level(prefs(), p, truck)); };
    return {1.0f + enginePerLevel * level(UpgradePart::Engine), 1.0f + speedPerLevel * level(UpgradePart::Engine),
            1.0f + brakesPerLevel * level(UpgradePart::Brakes), 1.0f + tyresPerLevel * level(UpgradePart::Tyres)};
}

void UpgradeTuning::update() {
    // The flag is set on the first call, before anything is scaled. The products below are written
    // back into the vehicle's fields, so a second pass would compound them: 1.30 would become
    // 1.69.
    if (std::exchange(tuned, true)) return;
    const Factors f = factors();
    if (auto* vehicle = kits::vehicle::VehicleController::on_or_above(object())) {
        vehicle->motorTorque *= f.torque;
        vehicle->topSpeed *= f.speed;
        vehicle->brakeTorque *= f.brakes;
        scale_grip(vehicle->frontWheels, f.grip);
        scale_grip(vehicle->rearWheels, f.grip);
    } else if (auto* truck = object().get_component<game::vehicles::CarControllerTruck>()) {
        truck->maxAccel *= f.torque;
        truck->braking_on_the_go *= f.brakes;
        scale_grip(truck->WColForward, f.grip);
        scale_grip(truck->WColBack, f.grip);
    }
}

void UpgradeTuning::describe(engine::TypeBuilder<UpgradeTuning>& t) {
    t.field("enginePerLevel", &UpgradeTuning::enginePerLevel);
    t.field("speedPerLevel", &UpgradeTuning::speedPerLevel);
    t.field("brakesPerLevel", &UpgradeTuning::brakesPerLevel);
    t.field("tyresPerLevel", &UpgradeTuning::tyresPerLevel);
    t.hidden("tuned", &UpgradeTuning::tuned);
}

} // namespace game::menus
