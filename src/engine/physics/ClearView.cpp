#include "engine/physics/ClearView.h"

#include <limits>

#include <BulletDynamics/Dynamics/btRigidBody.h>

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"

namespace engine {
namespace {
constexpr int kMaxPassThrough = 4;   ///< kinematic bodies the line may pass before it gives up
constexpr float kStepPast = 0.01f;   ///< how far past where it met a kinematic body the line goes on (m)
constexpr float kEveryBody = std::numeric_limits<float>::infinity(); ///< skips every moving body
} // namespace

vec3 clear_view(Scene& scene, vec3 target, vec3 wanted, float margin) {
    PhysicsWorld* world = PhysicsWorld::of(scene);
    vec3 line = wanted - target;
    float length = glm::length(line);
    if (!world || !(length > margin)) return wanted;
    vec3 dir = line / length;
    float from = 0.0f;                      // along the line, where this pass starts
    const btCollisionObject* past = nullptr; // the kinematic body the last pass met
    for (int pass = 0; pass <= kMaxPassThrough; ++pass) {
        RaycastHit hit;
        // Moving bodies are skipped by the mass limit; a kinematic one is passed by the next pass.
        if (!world->cast(target + dir * from, dir, length - from, past, hit, kEveryBody)) return wanted;
        float at = from + hit.distance;
        if (!hit.rigidbody) return target + dir * std::max(at - margin, 0.0f);
        from = at + kStepPast;
        past = hit.rigidbody->bullet();
        if (from >= length) return wanted;
    }
    return wanted; // a thicket of machine parts: the camera keeps its place
}

} // namespace engine
