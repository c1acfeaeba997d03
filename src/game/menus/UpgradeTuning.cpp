#include "game/menus/UpgradeTuning.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/WheelCollider.h"
#include "engine/prefs/Prefs.h"
#include "game/progress/PrefKeys.h"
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

void UpgradeTuning::update() {
    auto* vehicle = tuned ? nullptr : kits::vehicle::VehicleController::on_or_above(object());
    tuned = true;
    if (!vehicle) return;
    using kits::driving::UpgradePart;
    const int truck = game::progress::keys::TruckID.read(prefs());
    const auto level = [&](UpgradePart p) { return static_cast<float>(kits::driving::upgrade_level(prefs(), p, truck)); };
    vehicle->motorTorque *= 1.0f + enginePerLevel * level(UpgradePart::Engine);
    vehicle->topSpeed *= 1.0f + speedPerLevel * level(UpgradePart::Engine);
    vehicle->brakeTorque *= 1.0f + brakesPerLevel * level(UpgradePart::Brakes);
    const float grip = 1.0f + tyresPerLevel * level(UpgradePart::Tyres);
    scale_grip(vehicle->frontWheels, grip);
    scale_grip(vehicle->rearWheels, grip);
}

void UpgradeTuning::describe(engine::TypeBuilder<UpgradeTuning>& t) {
    t.field("enginePerLevel", &UpgradeTuning::enginePerLevel);
    t.field("speedPerLevel", &UpgradeTuning::speedPerLevel);
    t.field("brakesPerLevel", &UpgradeTuning::brakesPerLevel);
    t.field("tyresPerLevel", &UpgradeTuning::tyresPerLevel);
    t.hidden("tuned", &UpgradeTuning::tuned);
}

} // namespace game::menus
