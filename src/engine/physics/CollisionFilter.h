#pragma once
// Who may touch whom. Every Bullet object of the scene carries a PhysicsProxy naming the collider
// or body it stands for; the broadphase filter below reads it. The pairings follow what players
// expect of the game: static scenery only meets things that move, triggers report anything with a
// body, the colliders of one body never meet each other, a kinematic body never meets a body it
// sits below (a machine's moving parts pass through their own chassis), and a tyre meets only
// light bodies.
#include <BulletCollision/BroadphaseCollision/btOverlappingPairCache.h>

class btCollisionObject;

namespace engine {

class Collider;
class RigidBody;

/// The user pointer of every Bullet collision object the world creates.
struct PhysicsProxy {
    RigidBody* body = nullptr;     ///< the body it moves with (nullptr: static scenery)
    Collider* collider = nullptr;  ///< its own collider; nullptr for a body (see RigidBody::collider_at)
    float tyre_light_limit = 0.0f; ///< a wheel's tyre: meets only dynamic bodies lighter than this (kg)
};

PhysicsProxy* proxy_of(const btCollisionObject& object);

/// Broadphase groups; each group's mask lists the groups it pairs with.
namespace groups {
inline constexpr int kDynamic = 1 << 0;        ///< solid colliders of dynamic bodies
inline constexpr int kStatic = 1 << 1;         ///< solid colliders without a body
inline constexpr int kKinematic = 1 << 2;      ///< solid colliders of kinematic bodies
inline constexpr int kStaticTrigger = 1 << 3;  ///< triggers without a body
inline constexpr int kMovingTrigger = 1 << 4;  ///< triggers that move with a body
inline constexpr int kTyre = 1 << 5;           ///< the solid tyres of wheels (see TyreShell.h)
int mask_of(int group);
} // namespace groups

/// Applies the group masks and keeps the parts of one body apart.
class CollisionFilter : public btOverlapFilterCallback {
public:
    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;
    /// Whether `other` is a dynamic body light enough for `tyre` to shove.
    static bool light_for(const PhysicsProxy* tyre, const PhysicsProxy* other);
};

} // namespace engine
