/*
 * Keeps one kinematic Bullet cylinder in the world from construction to destruction, so the world
 * must outlive it, while place() renews its size, pose and light limit.
 */
#include "engine/physics/TyreShell.h"

#include <BulletDynamics/Dynamics/btDiscreteDynamicsWorld.h>

namespace engine {

TyreShell::TyreShell(btDiscreteDynamicsWorld& world, RigidBody& vehicle)
    : world_(&world), body_(btRigidBody::btRigidBodyConstructionInfo(0, nullptr, &shape_)) {
    proxy_.body = &vehicle;
    body_.setUserPointer(&proxy_);
    body_.setCollisionFlags(body_.getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
    body_.setFriction(0.5f);
    world.addRigidBody(&body_, groups::kTyre, groups::mask_of(groups::kTyre));
}

TyreShell::~TyreShell() { world_->removeRigidBody(&body_); }

void TyreShell::resize(float radius) {
    if (radius == radius_) return;
    radius_ = radius;
    // The unscaled cylinder has half-width 0.5 and radius 1, so radius 0.4 gives an x scale of
    // 0.24 and a full width of 0.24 m.
    shape_.setLocalScaling(btVector3(radius * kWidthPerRadius, radius, radius));
    world_->updateSingleAabb(&body_);
}

void TyreShell::place(const Pose& hub, float radius, float light_limit) {
    proxy_.tyre_light_limit = light_limit;
    // Read before resize() overwrites radius_, whose 0 marks a shell not yet placed.
    bool first = radius_ == 0.0f;
    resize(radius);
    body_.setWorldTransform(hub.to_bt());
    // A fresh tyre starts at rest; after that Bullet takes its velocity from the motion.
    if (first) body_.setInterpolationWorldTransform(hub.to_bt());
    body_.activate(true);
}

} // namespace engine
