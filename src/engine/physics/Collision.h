#pragma once
// What a component learns when one of its object's colliders starts touching another.
#include "engine/core/Math.h"

namespace engine {

class Collider;
class RigidBody;
class SceneObject;

struct Collision {
    Collider* collider = nullptr;    ///< the other collider (never null while delivered)
    RigidBody* rigidbody = nullptr;  ///< the other collider's body; nullptr for static scenery
    vec3 point{0.0f};                ///< deepest contact point, world (m)
    vec3 normal{0.0f};               ///< contact normal, world, pointing from the other collider towards this one
    vec3 relative_velocity{0.0f};    ///< other's velocity minus this one's at the contact, before the step (m/s)

    /// The other collider's object.
    SceneObject& object() const;
};

} // namespace engine
