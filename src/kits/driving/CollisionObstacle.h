#pragma once
// An obstacle of a driving level (a cone, a barrier, a parked car). Each time the driven vehicle or
// its trailer starts touching it (once per step, however many of their colliders touch) counts as
// one collision on the level manager (which shows the count and sounds the alarm); the collision that makes kCollisionsToFail loses the level: the fail panel
// shows, the vehicle stops and "TotalFailed" goes up by one.
#include "engine/core/Component.h"
#include "engine/scene/Registry.h"

namespace kits::driving {

class CollisionObstacle : public engine::Component {
public:
    void on_collision_enter(engine::Collision& hit) override;

    static void describe(engine::TypeBuilder<CollisionObstacle>& t);

private:
    void fail_level();

    float lastHit = -1.0f; // physics time of the last counted hit: several colliders of one vehicle
                           // touching in the same step are one collision
};

} // namespace kits::driving
