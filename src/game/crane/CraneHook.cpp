// CraneController's hook and rope: releasing the hook onto its rope joint, stowing it on its rest
// point, and the five rope lines drawn every frame.
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/ConstantForce.h"
#include "engine/physics/Joint.h"
#include "game/crane/CraneController.h"

namespace game::crane {

namespace {

constexpr float kHookRope2Width = 0.017f;            // width multiplier of hook rope 2, restored every frame
constexpr engine::vec3 kHookAnchor{0.0f, 0.62f, 0.0f}; // rope joint anchor on the hook block, hook's local units
constexpr float kHookDrag = 2.0f;                     // the released hook's linear drag (1/s)

// A straight rope between two nodes' world positions; the point list is reused, not reallocated.
void draw_rope(engine::LineRenderer& line, const engine::Node& from, const engine::Node& to) {
    line.set_position_count(2);
    line.set_position(0, from.position());
    line.set_position(1, to.position());
}

engine::vec3 centre(const engine::Node& a, const engine::Node& b, const engine::Node& c, const engine::Node& d) {
    return (a.position() + b.position() + c.position() + d.position()) * 0.25f;
}

} // namespace

void CraneController::OnOffHook() {
    if (onHook_Bool) release_hook();
    else stow_hook();
}

void CraneController::hokac() {
    release_hook();
}

void CraneController::hokkapat() {
    stow_hook();
}

// Released anywhere else, the rope would start where the hook is, in mid-air beside the head.
bool CraneController::rope_hangs_from_head() const {
    engine::vec3 falls = centre(*pointHook1A, *pointHook1B, *pointHook1C, *pointHook1D);
    engine::vec3 ends = centre(*pointHook2A, *pointHook2B, *pointHook2C, *pointHook2D);
    engine::vec2 offset(falls.x - ends.x, falls.z - ends.z);
    return falls.y > ends.y && glm::length(offset) <= kReleaseReach;
}

// Cargo hangs from the hook by joints of its own, connected to the hook's body.
bool CraneController::hook_carries_load() const {
    const engine::SceneObject* h = hook.get();
    const auto* body = h ? h->get_component<engine::RigidBody>() : nullptr;
    if (!body) return false;
    for (const engine::Joint* joint : scene().components_of<engine::Joint>())
        if (joint->active_and_enabled() && joint->connected_body.get() == body) return true;
    return false;
}

engine::RigidBody* CraneController::hook_body() const {
    engine::RigidBody* body = hook->get_component<engine::RigidBody>();
    if (!body) engine::Log::write("CraneController on " + object().path() + ": the hook " + hook->path() + " has no RigidBody; it stays where it is");
    return body;
}

// The hook hangs on a joint whose one limited linear axis is the rope. Its limit stays 0, holding
// the hook where it was released, until the first rope step writes limitHook into it. A second
// release keeps the joint and the force the hook already carries instead of stacking new ones.
void CraneController::release_hook() {
    engine::RigidBody* body = hook_body();
    if (!body) return;
    body->set_kinematic(false);
    auto* joint = hook->get_component<engine::ConfigurableJoint>();
    if (!joint) joint = &hook->add_component<engine::ConfigurableJoint>();
    joint->x_motion = engine::JointMotion::Locked;
    joint->y_motion = engine::JointMotion::Limited;
    joint->z_motion = engine::JointMotion::Locked;
    joint->angular_y_motion = engine::JointMotion::Locked; // swings, never spins
    joint->connected_body = arrowToHook;
    joint->anchor = kHookAnchor;
    body->drag = kHookDrag;
    if (!hook->get_component<engine::ConstantForce>()) hook->add_component<engine::ConstantForce>();
}

// Stowing a hook that carries no joint or force just puts it back on its rest point. A hook with
// a load slung stays on its rope: pulled onto the rest point, the load's joint would fling the
// carrier across the yard.
void CraneController::stow_hook() {
    engine::RigidBody* body = hook_body();
    if (!body || hook_carries_load()) return;
    if (auto* joint = hook->get_component<engine::ConfigurableJoint>()) scene().destroy(*joint);
    if (auto* force = hook->get_component<engine::ConstantForce>()) scene().destroy(*force);
    body->set_kinematic(true);
    hook->node().set_position(onHookPoint->position());
    hook->node().set_rotation(onHookPoint->rotation());
}

void CraneController::ArrowCableLine() {
    draw_rope(*cableArrow1, *pointCable_1A, *pointCable_2A);
}

void CraneController::HookCableLine1() {
    draw_rope(*cableHook1, *pointHook1A, *pointHook2A);
}

void CraneController::HookCableLine2() {
    cableHook2->widthMultiplier = kHookRope2Width;
    draw_rope(*cableHook2, *pointHook1B, *pointHook2B);
}

void CraneController::HookCableLine3() {
    draw_rope(*cableHook3, *pointHook1C, *pointHook2C);
}

void CraneController::HookCableLine4() {
    draw_rope(*cableHook4, *pointHook1D, *pointHook2D);
}

} // namespace game::crane
