#pragma once
// A rigid body on a scene object. Dynamic bodies are moved by the physics step and write their
// pose back to the node after it; a node moved by anyone else is a teleport. Kinematic bodies take
// their node's pose before every step, exactly, and push dynamic bodies out of the way.
// Its shape is made of the solid colliders on its object and below (down to the next body).
// A dynamic body whose points move slowly for 2 s falls asleep with everything it touches (see
// watch_rest); forces, joints, hits, a moving kinematic body or a moving child collider wake it.
// A kinematic body that stood still for a step sleeps too, so that it stops waking its neighbours.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/BodyShape.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/CollisionFilter.h"
#include "engine/scene/Registry.h"

class btCollisionShape;
class btRigidBody;

namespace engine {

class Collider;
class PhysicsWorld;

class RigidBody : public Component {
public:
    /// Motion in one step, against the thinnest extent, beyond which a body is swept (see apply_sweep).
    static constexpr float kSweepThreshold = 0.5f;
    static constexpr float kSweepRadius = 0.4f;  ///< radius of the swept sphere, against the thinnest extent

    float drag = 0.0f;           ///< linear drag (1/s): each step the velocity is divided by 1 + drag·dt
    float angular_drag = 0.05f;  ///< angular drag (1/s), same law for the angular velocity
    /// Air drag (N per (m/s)²): a force of air_drag·|v|² against the motion, ½·air density·Cd·area.
    float air_drag = 0.0f;

    RigidBody();
    ~RigidBody() override;
    static void describe(TypeBuilder<RigidBody>& t);

    float mass() const { return mass_; }  ///< kg
    void set_mass(float kg);               ///< kg, at least 1e-7
    bool is_kinematic() const { return kinematic_; }  ///< follows its node, ignores forces
    /// Kinematic bodies follow their node and ignore forces; switching stops the body.
    void set_kinematic(bool on);
    /// Centre of mass in the node's frame (rotated with it, not scaled) (m).
    vec3 center_of_mass() const { return com_; }
    void set_center_of_mass(vec3 local);
    /// Back to the volume-weighted centre of the colliders.
    void reset_center_of_mass();
    vec3 world_center_of_mass() const;     ///< world (m)

    vec3 velocity() const;                  ///< of the centre of mass, world (m/s)
    void set_velocity(vec3 v);              ///< m/s, wakes the body
    vec3 angular_velocity() const;          ///< world (rad/s)
    void set_angular_velocity(vec3 w);      ///< rad/s, wakes the body
    vec3 point_velocity(vec3 world_point) const;  ///< m/s
    /// Forces act during the next physics step, then are cleared (N, N·m, world).
    void add_force(vec3 force);
    void add_force_at_position(vec3 force, vec3 world_point);
    void add_torque(vec3 torque);
    /// A force at a point for the next step that neither wakes the body nor keeps it awake: a wheel
    /// holding up its vehicle (N, world). Nothing happens while the body sleeps.
    void push(vec3 force, vec3 world_point);
    bool is_sleeping() const;               ///< at rest and skipped by the solver until disturbed
    void wake_up();                         ///< back into the simulation at once

    void on_enable() override;
    void on_disable() override;

    // --- used by the physics world, colliders, joints and wheels ---
    bool in_world() const { return world_ != nullptr; }  ///< enabled on an active object, in a physics scene
    btRigidBody* bullet() const { return body_.get(); }  ///< nullptr until the first step after joining
    /// A solid collider joins or leaves this body's shape (rebuilt before the next step).
    void attach(Collider& c);
    void detach(Collider& c);
    /// The collider behind a compound child index (any index for a single-collider body).
    Collider* collider_at(int child_index) const;
    /// Before a step: builds or rebuilds, follows moved children, takes the node's pose if due.
    void sync(PhysicsWorld& world);
    /// Drag and queued forces; remembers the velocities contacts report.
    void begin_step(float dt);
    /// Right before the step: the torques of the step as a change of spin (s).
    void apply_torque(float dt);
    /// After a step: a moving dynamic body writes its pose to the node.
    void write_back();
    /// Leaves Bullet for good (the world is taking it out).
    void unlink(PhysicsWorld& world);
    /// Velocity at a point as it was before the current step (m/s).
    vec3 pre_step_point_velocity(vec3 world_point) const;
    /// A kinematic body that moved since the last step (it wakes what hangs on it).
    bool moved() const { return moved_; }
    /// Changes whenever the body frame moves relative to the node (joints re-anchor).
    unsigned frame_generation() const { return frame_generation_; }
    int wheel_count = 0;  ///< wheels currently acting on this body (they share its weight)
    int owned_colliders = 0; ///< colliders built into this body or moving with it (kept by Collider)

private:
    void rebuild(PhysicsWorld& world);
    void create_body(btCollisionShape* shape);
    void add_to_bullet(PhysicsWorld& world);
    void remove_from_bullet();
    void apply_mass();
    void apply_sweep();
    void apply_air_drag(float dt);
    void follow_node();
    void follow_kinematic(const Pose& now);
    void watch_rest(float dt);
    void rest_kinematic();
    Pose frame_of(const Pose& node_pose) const;
    Pose node_pose() const;

    float mass_ = 1.0f;
    bool kinematic_ = false;
    bool explicit_com_ = false;
    vec3 com_{0.0f};
    vec3 inertia_per_kg_{1.0f / 6.0f};
    vec3 velocity_{0.0f}, angular_velocity_{0.0f};        // until built
    vec3 queued_force_{0.0f};                             // until built
    vec3 torque_{0.0f};                                   // of the coming step (N·m)
    vec3 pre_velocity_{0.0f}, pre_angular_{0.0f}, pre_com_{0.0f};

    PhysicsWorld* world_ = nullptr;
    PhysicsWorld* added_to_ = nullptr;  // Bullet world it is in right now
    std::unique_ptr<btRigidBody> body_;
    BodyShape shape_;
    BodyShape::Colliders colliders_;    // solid ones, in compound child order
    PhysicsProxy proxy_;
    Pose written_;                      // node pose after the last write-back
    Pose written_frame_;                // body frame of that write-back
    bool dirty_ = true;
    unsigned frame_generation_ = 0;
    float rest_speed_ = 0.0f;            // smoothed speed of the body's points (m/s)
    float reach_ = 0.0f;                 // centre of mass to the furthest corner, about (m)
    bool was_sleeping_ = false;          // after the last step
    bool moved_ = false;                 // kinematic: since the last step
};

} // namespace engine
