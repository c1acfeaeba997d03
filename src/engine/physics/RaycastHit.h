#pragma once
// The first thing a ray meets, and the scene-level convenience for casting one.
#include "engine/core/Math.h"

namespace engine {

class Collider;
class RigidBody;
class Scene;

struct RaycastHit {
    vec3 point{0.0f};               ///< where the ray meets the surface, world (m)
    vec3 normal{0.0f};              ///< surface normal there, world, unit length
    float distance = 0.0f;          ///< from the ray origin to the point (m)
    Collider* collider = nullptr;   ///< the collider hit; valid until the next destroy of components
    RigidBody* rigidbody = nullptr; ///< that collider's body; nullptr for static scenery
};

/// Casts a ray against the scene's colliders (triggers ignored) through its physics world.
/// `direction` need not be unit length. False when nothing is hit or the scene has no physics.
bool raycast(Scene& scene, vec3 origin, vec3 direction, float max_distance, RaycastHit& hit);

} // namespace engine
