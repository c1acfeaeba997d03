#pragma once
// The solid tyre of a WheelCollider: a kinematic cylinder at the wheel centre that shoves bodies too
// light to carry the wheel (a traffic cone, a loose box) out of its way, as a tyre would, instead
// of the wheel standing on them. It meets nothing else: the ground is found by the wheel's ray,
// which passes through such light bodies. It follows the wheel every step and sleeps with its
// vehicle.
#include <BulletCollision/CollisionShapes/btCylinderShape.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include "engine/core/FreeBlocks.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/CollisionFilter.h"

class btDiscreteDynamicsWorld;

namespace engine {

class RigidBody;

class TyreShell {
public:
    /// Width of the tyre against its radius.
    static constexpr float kWidthPerRadius = 0.6f;
    /// A body is light for a wheel below this share of the vehicle mass the wheel carries.
    static constexpr float kLightShare = 0.05f;

    TyreShell(btDiscreteDynamicsWorld& world, RigidBody& vehicle);
    ~TyreShell();
    // In kept blocks: a wheel set up in play (a trailer shown, a wheel enabled) takes no heap.
    static void* operator new(std::size_t bytes) { return free_blocks::take(bytes); }
    static void operator delete(void* block, std::size_t bytes) noexcept { free_blocks::give(block, bytes); }
    TyreShell(const TyreShell&) = delete;
    TyreShell& operator=(const TyreShell&) = delete;

    /// Bodies lighter than this (kg) are pushed by the tyre and not stood on.
    float light_limit() const { return proxy_.tyre_light_limit; }
    /// Places the tyre for the coming step: wheel centre, rotation (rolling axis its x), radius (m).
    void place(const Pose& hub, float radius, float light_limit);

private:
    void resize(float radius);

    btDiscreteDynamicsWorld* world_;
    btCylinderShapeX shape_{btVector3(0.5f, 1.0f, 1.0f)};
    btRigidBody body_;
    PhysicsProxy proxy_;
    float radius_ = 0.0f;
};

} // namespace engine
