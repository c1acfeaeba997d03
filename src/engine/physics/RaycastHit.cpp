/*
 * Forwards a scene-level ray to that scene's PhysicsWorld; with no world, `hit` is left untouched.
 */
#include "engine/physics/RaycastHit.h"

#include "engine/physics/PhysicsWorld.h"

namespace engine {

bool raycast(Scene& scene, vec3 origin, vec3 direction, float max_distance, RaycastHit& hit) {
    PhysicsWorld* w = PhysicsWorld::of(scene);
    return w && w->raycast(origin, direction, max_distance, hit);
}

} // namespace engine
