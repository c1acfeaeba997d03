/*
 * Keeps a Bullet constraint in line with the joint's settings and bodies. Enabling only registers
 * the joint; the constraint appears when sync() first finds the bodies ready. sync() then either
 * lets go, captures the connection anew, rebuilds, or just refreshes frames and settings.
 * capture() stores the relative pose that build() and later frame updates work from, so it has to
 * come first.
 */
#include "engine/physics/Joint.h"

#include <BulletDynamics/Dynamics/btDiscreteDynamicsWorld.h>

#include "engine/core/Scene.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"

namespace engine {

Joint::~Joint() = default;

RigidBody* Joint::body() const { return object().get_component<RigidBody>(); }

void Joint::on_enable() {
    world_ = PhysicsWorld::of(scene());
    if (world_) world_->add(*this);
}

void Joint::on_disable() {
    if (world_) world_->remove(*this);
    world_ = nullptr;
}

bool Joint::ready(const RigidBody* a, const RigidBody* b) const {
    auto live = [](const RigidBody* r) { return r->in_world() && r->bullet(); };
    // A null b stands for the world and is fine; a joint from a body to itself is refused.
    return a && live(a) && (!b || (live(b) && b != a));
}

bool Joint::partner_changed(const RigidBody* b) const {
    // The weak handle is null both for the world and for a destroyed partner, so captured_world_
    // is needed to tell them apart.
    return captured_world_ != (b == nullptr) || captured_partner_.get() != b;
}

void Joint::sync(PhysicsWorld& world) {
    RigidBody* a = body();
    RigidBody* b = connected_body.get();
    // captured_ stays set here, so bodies that come back are joined again at the old relative
    // pose.
    if (!ready(a, b)) return unlink(world);
    if (waits_for_rest(*a, b)) {
        // The pose must be taken where the body stops, not where it was captured before.
        captured_ = false;
        return unlink(world);
    }
    if (!captured_ || partner_changed(b) || local_anchor() != captured_anchor_) {
        unlink(world);
        capture(*a, b);
    }
    // Bullet takes the bodies and the collision flag when a constraint is made and added, so a
    // change to them needs a new one.
    if (constraint_ && (a != built_a_ || b != built_b_ || enable_collision != built_collision_)) unlink(world);
    if (!constraint_) return build(world, *a, b);
    if (a->frame_generation() != generation_a_ || (b && b->frame_generation() != generation_b_)) {
        constraint_->setFrames(frame_in_a(*a), frame_in_b(b));
        generation_a_ = a->frame_generation();
        generation_b_ = b ? b->frame_generation() : 0;
    }
    // Bullet keeps a body asleep on a joint to a kinematic body however that moves.
    const bool partner_moved = a->moved() || (b && b->moved());
    if (apply_settings(*constraint_, false) || partner_moved) wake(*a, b);
}

void Joint::wake(RigidBody& a, RigidBody* b) {
    a.wake_up();
    if (b) b->wake_up();
}

bool Joint::waits_for_rest(const RigidBody& a, const RigidBody* b) const {
    // Once the constraint holds the world, later motion does not release it.
    if (!hold_when_parked || b || (constraint_ && !partner_changed(b))) return false;
    // Both speeds must be low: 0.03 m/s with 0.1 rad/s still waits.
    return glm::length(a.velocity()) >= kParkedSpeed || glm::length(a.angular_velocity()) >= kParkedSpeed;
}

void Joint::capture(const RigidBody& a, const RigidBody* b) {
    vec3 anchor = a.node().transform_point(local_anchor());
    quat rotation = a.node().rotation();
    // With an unrotated, unscaled partner at (5, 0, 0), an anchor at world (2, 0, 0) is stored as
    // (-3, 0, 0).
    connected_anchor_ = b ? b->node().inverse_transform_point(anchor) : anchor;
    rest_rotation_ = b ? glm::inverse(b->node().rotation()) * rotation : rotation;
    captured_ = true;
    captured_world_ = b == nullptr;
    captured_partner_ = const_cast<RigidBody*>(b);
    captured_anchor_ = local_anchor();
}

btTransform Joint::frame_in_a(const RigidBody& a) const {
    btTransform anchor = to_bt(a.node().transform_point(local_anchor()), a.node().rotation());
    // Goes through world space because the node's origin and the centre of mass may differ.
    return a.bullet()->getCenterOfMassTransform().inverse() * anchor;
}

btTransform Joint::frame_in_b(const RigidBody* b) const {
    // Bullet's fixed body sits at the world origin, so the world pose serves as its frame.
    if (!b) return to_bt(connected_anchor_, rest_rotation_);
    btTransform anchor = to_bt(b->node().transform_point(connected_anchor_), b->node().rotation() * rest_rotation_);
    return b->bullet()->getCenterOfMassTransform().inverse() * anchor;
}

void Joint::build(PhysicsWorld& world, RigidBody& a, RigidBody* b) {
    btRigidBody& other = b ? *b->bullet() : btTypedConstraint::getFixedBody();
    constraint_ = make_constraint(*a.bullet(), other, frame_in_a(a), frame_in_b(b));
    apply_settings(*constraint_, true);
    world.bullet().addConstraint(constraint_.get(), !enable_collision);
    added_to_ = &world;
    built_a_ = &a;
    built_b_ = b;
    built_collision_ = enable_collision;
    generation_a_ = a.frame_generation();
    generation_b_ = b ? b->frame_generation() : 0;
    wake(a, b);
}

void Joint::unlink(PhysicsWorld&) {
    // Needs the built bodies alive, so unlinking must come before either is destroyed.
    if (constraint_ && built_a_) wake(*built_a_, built_b_); // let go, they move on their own
    // Bullet's world keeps a raw pointer, so removal comes before the reset.
    if (constraint_ && added_to_) added_to_->bullet().removeConstraint(constraint_.get());
    constraint_.reset();
    added_to_ = nullptr;
    built_a_ = built_b_ = nullptr;
}

} // namespace engine
