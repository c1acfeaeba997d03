/*
 * Takes part in its scene's physics world only while enabled, which is when apply() passes both
 * vectors to the body on the same object.
 */
#include "engine/physics/ConstantForce.h"

#include "engine/core/Scene.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"

namespace engine {

void ConstantForce::describe(TypeBuilder<ConstantForce>& t) {
    t.field("force", &ConstantForce::force);
    t.field("torque", &ConstantForce::torque);
}

void ConstantForce::on_enable() {
    world_ = PhysicsWorld::of(scene());
    if (world_) world_->add(*this);
}

void ConstantForce::on_disable() {
    if (world_) world_->remove(*this);
    world_ = nullptr;
}

void ConstantForce::apply() {
    // Looked up on each call, so a body added or replaced later needs no re-enabling here.
    RigidBody* b = object().get_component<RigidBody>();
    if (!b || !b->in_world() || b->is_kinematic()) return;
    b->add_force(force);
    b->add_torque(torque);
}

} // namespace engine
