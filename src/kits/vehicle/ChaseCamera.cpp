#include "kits/vehicle/ChaseCamera.h"

#include <cmath>

#include "engine/core/Node.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/physics/ClearView.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/RigidBody.h"

namespace kits::vehicle {
namespace {
constexpr float kProbeAbove = 2.0f;  ///< the ground ray starts this far above the camera, world units
constexpr float kProbeReach = 60.0f; ///< and looks this far down, world units
} // namespace

void ChaseCamera::start() {
    if (target.get()) place(wanted_position());
}

void ChaseCamera::follow(engine::SceneObject* object) {
    if (object) target = &object->node();
}

void ChaseCamera::late_update() {
    if (!target.get()) return;
    // Exponential easing: the same path whatever the frame time.
    float k = smoothing > 0.0f ? 1.0f - std::exp(-smoothing * time().delta) : 1.0f;
    place(glm::mix(node().position(), wanted_position(), k));
}

engine::vec3 ChaseCamera::wanted_position() const {
    const engine::Node& t = *target.get();
    engine::vec3 heading = t.forward();
    heading.y = 0.0f;
    float len = glm::length(heading);
    heading = len > 1e-4f ? heading / len : engine::kForward; // a target pointing straight up keeps +z
    return t.position() - heading * distance + engine::kUp * height;
}

void ChaseCamera::place(engine::vec3 p) {
    const engine::vec3 aim = target->position() + engine::kUp * lookHeight;
    p = engine::clear_view(scene(), aim, above_ground(p));
    node().set_position(p);
    engine::vec3 look = aim - p;
    if (glm::length(look) > 1e-4f) node().set_rotation(engine::look_rotation(glm::normalize(look)));
}

engine::vec3 ChaseCamera::above_ground(engine::vec3 p) const {
    engine::PhysicsWorld* world = engine::PhysicsWorld::of(scene());
    engine::RaycastHit hit;
    const engine::RigidBody* own = target->object().get_component<engine::RigidBody>();
    // From above the camera or the target, whichever is higher, so a camera already under the
    // ground still finds the surface over it.
    engine::vec3 from{p.x, std::max(p.y, target->position().y) + kProbeAbove, p.z};
    if (world && world->raycast(from, -engine::kUp, from.y - p.y + kProbeReach, hit, own))
        p.y = std::max(p.y, hit.point.y + groundClearance);
    return p;
}

void ChaseCamera::describe(engine::TypeBuilder<ChaseCamera>& t) {
    t.required("target", &ChaseCamera::target);
    t.field("distance", &ChaseCamera::distance);
    t.field("height", &ChaseCamera::height);
    t.field("smoothing", &ChaseCamera::smoothing);
    t.field("lookHeight", &ChaseCamera::lookHeight);
    t.field("groundClearance", &ChaseCamera::groundClearance);
    t.op("follow", &ChaseCamera::follow);
}

} // namespace kits::vehicle
