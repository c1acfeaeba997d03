#pragma once
// A ray-cast wheel acting on the RigidBody above it (its object or an ancestor). The wheel hangs
// from its node: `center` is the top of its travel, the suspension runs down the node's -y, it
// rolls along the node's forward turned by the steer angle. The tyre model is in TyreModel.h.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/TyreModel.h"
#include "engine/scene/Registry.h"

namespace engine {

class Collider;
class PhysicsWorld;
class RigidBody;
class TyreShell;
class WheelConstraint;

/// Where a grounded wheel touches the ground.
struct WheelHit {
    vec3 point{0.0f};              ///< contact point, world (m)
    vec3 normal{0.0f};             ///< ground normal, world
    float force = 0.0f;            ///< suspension force pressing the tyre down (N)
    Collider* collider = nullptr;  ///< the ground; valid until the next destroy of components
};

class WheelCollider : public Component {
public:
    vec3 center{0.0f};                   ///< top of the travel, node-local (m)
    float radius = 0.5f;                 ///< m, scaled with the node's y scale
    float suspension_distance = 0.3f;    ///< length of the travel (m), scaled likewise
    JointSpring suspension_spring;       ///< spring (N/m), damper (N·s/m), rest point along the travel
    float mass = 20.0f;                  ///< wheel mass for its spin inertia (kg)
    WheelFrictionCurve forward_friction{0.4f, 1.0f, 0.8f, 0.5f, 1.0f};   ///< along the heading
    WheelFrictionCurve sideways_friction{0.2f, 1.0f, 0.5f, 0.75f, 1.0f}; ///< across it
    float motor_torque = 0.0f;           ///< drive torque, positive forward (N·m)
    float brake_torque = 0.0f;           ///< brake torque, any sign (N·m)
    float steer_angle = 0.0f;            ///< degrees about the node's up, positive turns right
    float rolling_resistance = tyre::kRollingResistance; ///< rolling loss per newton of load
    /// Speed at which the drive has faded to nothing, a governed top speed (m/s); 0: no limit.
    float motor_top_speed = 0.0f;
    /// The same going backwards (m/s); 0: `motor_top_speed` both ways.
    float motor_reverse_top_speed = 0.0f;
    /// Where the tyre forces act: 0 at the wheel centre, 1 where the tyre meets the ground.
    float force_point = 0.0f;

    WheelCollider();
    ~WheelCollider() override;
    static void describe(TypeBuilder<WheelCollider>& t);

    /// Spin in revolutions per minute, positive rolling forward.
    float rpm() const { return rpm_; }
    bool is_grounded() const { return grounded_; }
    /// The ground contact of the last step; false (hit untouched) in the air.
    bool get_ground_hit(WheelHit& hit) const;
    /// Wheel centre after suspension, and its rotation with steer and spin, world.
    void get_world_pose(vec3& position, quat& rotation) const;

    void on_enable() override;
    void on_disable() override;

    // --- used by the physics world ---
    RigidBody* body() const { return body_; }
    /// Before the step: ground probe, suspension force, drive, friction rows.
    void begin_step(PhysicsWorld& world, float dt);
    /// After the step: wheel spin.
    void end_step(float dt);
    void unlink(PhysicsWorld& world);

private:
    struct Frame;
    /// What a player or the game changes on a parked vehicle: a change wakes it.
    struct Setting {
        float brake = 0.0f, steer = 0.0f, radius = 0.0f, travel = 0.0f;
        vec3 center{0.0f};
        JointSpring spring;
        bool operator==(const Setting&) const = default;
    };
    Setting setting() const { return {brake_torque, steer_angle, radius, suspension_distance, center, suspension_spring}; }
    RigidBody* find_body() const;
    /// Looks for the body again when bodies came or went or the parent changed, and attaches.
    void follow_body(PhysicsWorld& world);
    void attach(PhysicsWorld& world, RigidBody* b);
    bool probe(PhysicsWorld& world, Frame& f);
    void push_body(const Frame& f, float dt);
    void set_friction(const Frame& f, float load, float dt);
    void place_tyre(const Frame& f);
    void spin_on_ground(float dt);
    void spin_in_air(float dt);
    float inertia(float r) const;  ///< spin inertia of a disc of radius r (kg·m²)
    /// The motor torque after the governor, for speed v along the heading (N·m).
    float governed_torque(float v) const;
    float scale() const;

    PhysicsWorld* world_ = nullptr;
    RigidBody* body_ = nullptr;
    std::unique_ptr<WheelConstraint> constraint_;
    std::unique_ptr<TyreShell> tyre_;
    bool grounded_ = false;
    WheelHit hit_;
    RigidBody* ground_body_ = nullptr;  // valid within one step
    std::uint64_t bodies_version_ = 0;  // the world's bodies version when body_ was looked for
    std::uint64_t hierarchy_version_ = 0; // and the nodes' hierarchy version then
    vec3 heading_{0.0f};                // f of the last grounded step
    float extension_ = -1.0f;           // current travel (m); below 0: not yet probed
    float omega_ = 0.0f;                // rad/s
    float spin_ = 0.0f;                 // spin beyond rolling (rad/s)
    float spare_torque_ = 0.0f;         // motor torque the ground could not take (N·m)
    bool locked_ = false;               // brake beyond grip
    float forward_slip_ = 0.0f, sideways_slip_ = 0.0f;
    Setting last_setting_;
    bool seen_asleep_ = false; // the last step found the body parked asleep, and cast its ray
    float angle_ = 0.0f;                // spin angle (degrees)
    float rpm_ = 0.0f;
};

} // namespace engine
