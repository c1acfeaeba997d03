/*
 * Scales the wheels' friction stiffness by a preset, working from values saved on the first apply.
 * Saved values are matched to wheels by position, so both lists must keep their length and order
 * afterwards.
 */
#include "kits/vehicle/PresetGrip.h"

namespace kits::vehicle {

void PresetGrip::take(const Wheels& front, const Wheels& rear) {
    for (const Wheels* list : {&front, &rear})
        for (const auto& w : *list) {
            const engine::WheelCollider* c = w.get();
            // An empty handle still takes a slot, which keeps the positions of later wheels right.
            grips_.push_back(c ? Grip{c->forward_friction, c->sideways_friction} : Grip{});
        }
    taken_ = true;
}

void PresetGrip::apply(const DrivingPreset& p, Wheels& front, Wheels& rear) {
    if (!taken_) take(front, rear);
    std::size_t i = 0;
    auto scale = [&](Wheels& list, float sideways) {
        for (auto& w : list) {
            const Grip& g = grips_[i++];
            if (engine::WheelCollider* c = w.get()) {
                c->forward_friction.stiffness = g.forward.stiffness * p.traction;
                // A saved rear stiffness of 2 becomes 0.7 under loose, and a later switch to
                // gravel gives 1.6, not 0.56.
                c->sideways_friction.stiffness = g.sideways.stiffness * sideways;
            }
        }
    };
    // Front must go before rear, because i runs on across both calls in the order take saved them.
    scale(front, p.frontGrip);
    scale(rear, p.rearGrip);
}

} // namespace kits::vehicle
