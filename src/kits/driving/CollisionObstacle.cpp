/*
 * Turns vehicle contacts into collisions of the level: on_collision_enter() drops other objects
 * and repeats within a physics step, reports the rest to the DrivingLevel, and fails the level at
 * the limit.
 */
#include "kits/driving/CollisionObstacle.h"

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/Collision.h"
#include "engine/physics/RigidBody.h"
#include "kits/driving/DrivingLevel.h"
#include "kits/driving/SharedKeys.h"
#include "kits/driving/VehicleTags.h"

namespace kits::driving {

void CollisionObstacle::on_collision_enter(engine::Collision& hit) {
    const float now = static_cast<float>(time().fixed_now);
    // lastHit belongs to this obstacle, so two obstacles touched in the same step count as two
    // collisions.
    if (!is_vehicle_part(hit.object()) || now == lastHit) return; // the truck or its trailer
    lastHit = now;
    DrivingLevel* level = find_driving_level(scene());
    // Equality rather than "at least" keeps collisions beyond the limit from failing the level
    // again.
    if (level && level->add_collision() == kCollisionsToFail) fail_level();
}

// Needs a DrivingLevel in the scene, as the lookup is used unchecked; on_collision_enter() calls
// this only after finding one.
void CollisionObstacle::fail_level() {
    find_driving_level(scene())->fail_on_collisions();
    if (engine::SceneObject* player = scene().find_with_tag(kPlayerTag))
        if (auto* body = player->get_component_in_parent<engine::RigidBody>()) body->set_kinematic(true);
    keys::TotalFailed.add(prefs(), 1);
}

void CollisionObstacle::describe(engine::TypeBuilder<CollisionObstacle>& t) {
    t.hidden("lastHit", &CollisionObstacle::lastHit);
}

} // namespace kits::driving
