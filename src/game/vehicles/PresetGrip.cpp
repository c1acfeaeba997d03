/*
 * Scales tyre stiffness and steering by a preset, always starting from the values captured on the
 * first apply.
 */
#include "game/vehicles/PresetGrip.h"

#include <string>

#include "engine/core/Log.h"
#include "kits/vehicle/DrivingPresets.h"

namespace game::vehicles {

void PresetGrip::take(const Wheels& front, const Wheels& rear, float maxSteer) {
    for (const Wheels* list : {&front, &rear})
        for (const auto& w : *list) {
            const engine::WheelCollider* c = w.get();
            // A missing wheel still gets an entry, which keeps the later entries lined up with
            // their wheels.
            grips_.push_back(c ? Grip{c->forward_friction, c->sideways_friction} : Grip{});
        }
    steer_ = maxSteer;
    taken_ = true;
}

void PresetGrip::apply(int index, Wheels& front, Wheels& rear, float& maxSteer) {
    const kits::vehicle::DrivingPreset* p = kits::vehicle::driving_preset(index);
    if (!p) {
        engine::Log::write("driving preset " + std::to_string(index) + " does not exist; using 0 (road)");
        p = kits::vehicle::driving_preset(0);
    }
    // Must run before any scaling, or already scaled values would be stored as the scene's own.
    if (!taken_) take(front, rear, maxSteer);
    std::size_t i = 0;
    auto scale = [&](Wheels& list, float sideways) {
        for (auto& w : list) {
            // The index runs on from front to rear and advances for missing wheels too, so both
            // lists must keep their first size and order.
            const Grip& g = grips_[i++];
            if (engine::WheelCollider* c = w.get()) {
                c->forward_friction.stiffness = g.forward.stiffness * p->traction;
                c->sideways_friction.stiffness = g.sideways.stiffness * sideways;
            }
        }
    };
    scale(front, p->frontGrip);
    scale(rear, p->rearGrip);
    maxSteer = steer_ * p->steering;
}

} // namespace game::vehicles
