#pragma once
// Base of the joints. A joint sits on an object with a RigidBody and ties that body to the
// connected body (none: to the world). The connection is taken from the poses at the moment the
// joint first acts, and again whenever the connected body or the anchor changes: the connected
// anchor is wherever the anchor is then, so a new joint starts satisfied and holds its body there.
#include <BulletDynamics/ConstraintSolver/btGeneric6DofSpring2Constraint.h>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace engine {

class PhysicsWorld;
class RigidBody;

class Joint : public Component {
public:
    Weak<RigidBody> connected_body;  ///< the body at the other end; none: fixed to the world
    bool enable_collision = false;   ///< let the two bodies collide with each other
    /// Without a connected body, hold to the world only once the body has come to rest (a parked
    /// trailer), instead of at once; until then the joint holds nothing.
    bool hold_when_parked = false;
    /// Below this speed (m/s, and rad/s turning) a body counts as come to rest.
    static constexpr float kParkedSpeed = 0.05f;

    ~Joint() override;
    /// The body this joint holds: the RigidBody on its own object.
    RigidBody* body() const;

    void on_enable() override;
    void on_disable() override;

    // --- used by the physics world ---
    /// Before a step: builds, rebuilds or updates the Bullet constraint.
    void sync(PhysicsWorld& world);
    /// Drops the Bullet constraint (the joint left, or one of its bodies did).
    void unlink(PhysicsWorld& world);
    bool uses(const RigidBody& b) const { return &b == built_a_ || &b == built_b_; }

protected:
    using Constraint = btGeneric6DofSpring2Constraint;
    /// The Bullet constraint between frames given in each body's centre-of-mass frame.
    virtual std::unique_ptr<Constraint> make_constraint(btRigidBody& a, btRigidBody& b, const btTransform& frame_a,
                                                        const btTransform& frame_b) const = 0;
    /// Writes settings that may change at any time; true when something changed.
    virtual bool apply_settings(Constraint&, bool force) { (void)force; return false; }
    /// The anchor in the node's local coordinates (m).
    virtual vec3 local_anchor() const { return vec3(0.0f); }

private:
    bool ready(const RigidBody* a, const RigidBody* b) const;
    bool partner_changed(const RigidBody* b) const;
    /// A joint that holds when parked and has not yet taken hold of the world, on a moving body.
    bool waits_for_rest(const RigidBody& a, const RigidBody* b) const;
    void capture(const RigidBody& a, const RigidBody* b);
    void build(PhysicsWorld& world, RigidBody& a, RigidBody* b);
    static void wake(RigidBody& a, RigidBody* b);
    btTransform frame_in_a(const RigidBody& a) const;
    btTransform frame_in_b(const RigidBody* b) const;

    PhysicsWorld* world_ = nullptr;
    PhysicsWorld* added_to_ = nullptr;
    std::unique_ptr<Constraint> constraint_;
    RigidBody* built_a_ = nullptr;
    RigidBody* built_b_ = nullptr;
    bool built_collision_ = false;
    unsigned generation_a_ = 0, generation_b_ = 0;
    // The connection as captured (see the top of this file).
    bool captured_ = false;
    bool captured_world_ = false;
    Weak<RigidBody> captured_partner_;
    vec3 captured_anchor_{0.0f};
    vec3 connected_anchor_{0.0f};    // in the partner node's local coordinates, or world
    quat rest_rotation_{1, 0, 0, 0}; // joint frame in the partner node's frame, or world
};

} // namespace engine
