/*
 * Simulates a ray-cast wheel in two halves around the physics step. begin_step() finds the body,
 * casts the suspension ray, places the tyre shell, pushes the body with spring and drive forces,
 * and hands braking and side grip to the constraint as bounded rows. end_step() turns the
 * resulting velocity into spin, slip and rpm. The halves share state: heading_, ground_body_,
 * locked_ and spare_torque_ feed the second, and the forward slip it leaves sets the grip of the
 * next step, so they must alternate in that order.
 */
#include "engine/physics/WheelCollider.h"

#include <BulletDynamics/Dynamics/btDiscreteDynamicsWorld.h>
#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>

#include "engine/core/Scene.h"
#include "engine/physics/PhysicsCodecs.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/TyreModel.h"
#include "engine/physics/TyreShell.h"
#include "engine/physics/WheelConstraint.h"

namespace engine {

/// One step's geometry of a grounded wheel, world (m, m/s).
struct WheelCollider::Frame {
    quat rotation{1, 0, 0, 0};  // of the node
    vec3 top{0.0f}, up{0.0f}, hub{0.0f}, point{0.0f}, normal{0.0f}, ground_velocity{0.0f};
    float r = 0.0f;          // scaled radius
    float travel = 0.0f;     // scaled suspension distance
    float extension = 0.0f;  // ray length minus radius; below 0 past full compression
    float light = 0.0f;      // bodies lighter than this are shoved by the tyre, not stood on (kg)
};

// Defaulted here, not in the header, because the unique_ptr members need the full WheelConstraint
// and TyreShell types to destroy them.
WheelCollider::WheelCollider() = default;
WheelCollider::~WheelCollider() = default;

void WheelCollider::describe(TypeBuilder<WheelCollider>& t) {
    t.field("center", &WheelCollider::center).within(-PhysicsLimits::kMaxExtent, PhysicsLimits::kMaxExtent);
    t.field("radius", &WheelCollider::radius).within(0, PhysicsLimits::kMaxExtent);
    t.field("suspensionDistance", &WheelCollider::suspension_distance).within(0, PhysicsLimits::kMaxExtent);
    t.field("suspensionSpring", &WheelCollider::suspension_spring);
    t.field("mass", &WheelCollider::mass).within(PhysicsLimits::kMinMass, PhysicsLimits::kMaxMass);
    t.field("forwardFriction", &WheelCollider::forward_friction);
    t.field("sidewaysFriction", &WheelCollider::sideways_friction);
    t.field("motorTorque", &WheelCollider::motor_torque);
    t.field("brakeTorque", &WheelCollider::brake_torque);
    t.field("steerAngle", &WheelCollider::steer_angle);
    t.field("rollingResistance", &WheelCollider::rolling_resistance);
    t.field("motorTopSpeed", &WheelCollider::motor_top_speed);
    t.field("motorReverseTopSpeed", &WheelCollider::motor_reverse_top_speed);
    t.field("forcePoint", &WheelCollider::force_point);
    t.hidden("rpm", &WheelCollider::rpm_);
    t.hidden("isGrounded", &WheelCollider::grounded_);
}

bool WheelCollider::get_ground_hit(WheelHit& hit) const {
    if (!grounded_) return false;
    hit = hit_;
    return true;
}

// Only the y scale counts, and its absolute value keeps lengths positive on a mirrored node.
float WheelCollider::scale() const { return std::fabs(node().lossy_scale().y); }

void WheelCollider::get_world_pose(vec3& position, quat& rotation) const {
    float travel = std::max(suspension_distance, 0.0f) * scale();
    // Before the first probe extension_ is -1, and the wheel is shown hanging at full travel.
    float extension = extension_ < 0.0f ? travel : extension_;
    position = node().transform_point(center) - node().up() * extension;
    // Steer is applied outside spin, so the wheel rolls about its already steered axle.
    rotation = node().rotation() * angle_axis(steer_angle, kUp) * angle_axis(angle_, kRight);
}

void WheelCollider::on_enable() {
    world_ = PhysicsWorld::of(scene());
    if (world_) world_->add(*this);
}

void WheelCollider::on_disable() {
    if (world_) world_->remove(*this);
    world_ = nullptr;
}

RigidBody* WheelCollider::find_body() const {
    RigidBody* b = object().get_component_in_parent<RigidBody>();
    // Only the body the lookup returns is tested; if it is not in the world yet, the wheel stays
    // unattached and follow_body() looks again next step.
    return b && b->in_world() && b->bullet() ? b : nullptr;
}

void WheelCollider::follow_body(PhysicsWorld& world) {
    // An ancestor moved under another body counts too, not only our own parent.
    if (body_ && world.bodies_version() == bodies_version_ && Node::hierarchy_version() == hierarchy_version_) return;
    bodies_version_ = world.bodies_version();
    hierarchy_version_ = Node::hierarchy_version();
    if (RigidBody* b = find_body(); b != body_) attach(world, b);
}

void WheelCollider::attach(PhysicsWorld& world, RigidBody* b) {
    // Releases the old body first, so that its wheel_count and constraint do not outlive the link.
    unlink(world);
    if (!b) return;
    body_ = b;
    ++b->wheel_count;
    constraint_ = std::make_unique<WheelConstraint>(*b->bullet());
    world.bullet().addConstraint(constraint_.get(), false);
    tyre_ = std::make_unique<TyreShell>(world.bullet(), *b);
}

void WheelCollider::unlink(PhysicsWorld& world) {
    // The world keeps a plain pointer, so the constraint must leave it before reset() destroys it.
    if (constraint_) world.bullet().removeConstraint(constraint_.get());
    constraint_.reset();
    tyre_.reset();
    if (body_) body_->wake_up(); // one wheel fewer holds it up
    if (body_) --body_->wheel_count;
    body_ = nullptr;
    grounded_ = seen_asleep_ = false;
}

void WheelCollider::begin_step(PhysicsWorld& world, float dt) {
    follow_body(world);
    const Setting now = setting();
    const bool changed = !(now == last_setting_);
    last_setting_ = now;
    // Rows last until replaced; without this, a wheel that has left the ground would go on
    // gripping with those of the step before.
    if (constraint_) constraint_->clear_rows();
    // A parked vehicle sleeps until someone drives, steers, brakes or lifts it again; asleep, it
    // has not moved, so its wheels keep the ground they found (no ray). The springs holding it up
    // do not keep it awake; a driven wheel does.
    if (body_ && (motor_torque != 0.0f || changed)) body_->wake_up();
    const bool parked = body_ && body_->is_sleeping();
    // The first step asleep still probes and places the tyre; later ones stop here and keep
    // grounded_ and hit_ as they were.
    if (parked && seen_asleep_) return;
    seen_asleep_ = parked;
    Frame f;
    grounded_ = body_ && probe(world, f);
    if (body_) place_tyre(f);
    if (!grounded_ || body_->is_kinematic() || parked) return;
    push_body(f, dt);
}

bool WheelCollider::probe(PhysicsWorld& world, Frame& f) {
    float k = scale();
    f.r = std::max(radius * k, 1e-3f);
    f.travel = std::max(suspension_distance, 0.0f) * k;
    f.rotation = node().rotation();
    f.up = f.rotation * kUp;
    f.top = node().transform_point(center);
    // A 1200 kg vehicle on four wheels puts 300 kg on each, so bodies under 15 kg count as light.
    f.light = TyreShell::kLightShare * body_->mass() / static_cast<float>(std::max(body_->wheel_count, 1));
    RaycastHit h;
    // The ray starts at the top of the travel and ends at the tyre's lowest point at full droop.
    // With travel 0.3 and radius 0.5 it is 0.8 m long, and a hit at 0.6 m gives an extension of
    // 0.1.
    if (!world.cast(f.top, -f.up, f.travel + f.r, body_->bullet(), h, f.light)) {
        extension_ = f.travel;
        f.hub = f.top - f.up * extension_;
        return false;
    }
    f.extension = h.distance - f.r;
    // The hub stops at the top of the travel, but f.extension may stay negative so that the spring
    // pushes harder past full compression.
    extension_ = std::clamp(f.extension, 0.0f, f.travel);
    f.hub = f.top - f.up * extension_;
    f.point = h.point;
    f.normal = h.normal;
    ground_body_ = h.rigidbody;
    f.ground_velocity = ground_body_ ? ground_body_->point_velocity(h.point) : vec3(0.0f);
    hit_ = {h.point, h.normal, hit_.force, h.collider}; // the load stays while parked
    return true;
}

void WheelCollider::place_tyre(const Frame& f) {
    tyre_->place({f.hub, f.rotation * angle_axis(steer_angle, kUp)}, f.r, f.light);
}

void WheelCollider::push_body(const Frame& f, float dt) {
    // Spring and damper, capped so the explicit force stays stable for this wheel's share of mass.
    float share = body_->mass() / static_cast<float>(std::max(body_->wheel_count, 1));
    // For a share of 300 kg and a step of 0.02 s the caps are 375000 N/m for the spring and 15000
    // N·s/m for the damper.
    float k = std::clamp(suspension_spring.spring, 0.0f, 0.5f * share / (dt * dt));
    float c = std::clamp(suspension_spring.damper, 0.0f, share / dt);
    float rest = std::clamp(suspension_spring.target_position, 0.0f, 1.0f) * f.travel;
    float v_up = glm::dot(body_->point_velocity(f.hub) - f.ground_velocity, f.up);
    // With k 30000, rest 0.15, extension 0.1 and no vertical speed the load is 1500 N. Sinking
    // adds to it and rising takes from it, but the floor at 0 means the suspension never pulls the
    // body down.
    float load = std::max(k * (rest - f.extension) - c * v_up, 0.0f);
    hit_.force = load;
    body_->push(f.up * load, f.hub);
    if (ground_body_ && !ground_body_->is_kinematic()) ground_body_->add_force_at_position(-f.up * load, f.point);
    set_friction(f, load, dt);
}

void WheelCollider::set_friction(const Frame& f, float load, float dt) {
    vec3 forward = angle_axis(steer_angle, f.up) * (f.rotation * kForward);
    vec3 flat = forward - f.normal * glm::dot(forward, f.normal);
    if (glm::length(flat) < 1e-4f) return; // wheel standing on its side: no grip
    heading_ = glm::normalize(flat);
    vec3 side = glm::normalize(glm::cross(f.normal, heading_));
    vec3 v = body_->point_velocity(f.hub) - f.ground_velocity;
    float v_forward = glm::dot(v, heading_);
    // The floor on speed avoids a division by zero at rest and keeps slight sideways creep from
    // reading as huge slip.
    sideways_slip_ = std::fabs(glm::dot(v, side)) / std::max(std::fabs(v_forward), tyre::kMinSlipSpeed);
    float grip_forward = grip_at(forward_friction, forward_slip_) * load;
    float grip_sideways = grip_at(sideways_friction, sideways_slip_) * load;

    vec3 at = glm::mix(f.hub, f.point, std::clamp(force_point, 0.0f, 1.0f));
    // A braked wheel keeps the motor's whole torque against its brake; the governor shapes drive only.
    float torque = brake_torque != 0.0f ? motor_torque : governed_torque(v_forward);
    float brake_left = std::fabs(brake_torque);
    if (torque * v_forward > 0.0f) {
        // The brake holds the wheel against the motor first; only what is left of either acts.
        float cancelled = std::min(std::fabs(torque), brake_left);
        // Moving forward, torque 300 against brake 100 leaves 200 of drive and no brake; torque
        // 100 against brake 300 leaves no drive and 200 of brake.
        torque -= std::copysign(cancelled, torque);
        brake_left -= cancelled;
    }
    float drive = std::clamp(torque / f.r, -grip_forward, grip_forward);
    // Torque 500 at radius 0.5 asks for 1000 N; if grip allows 800, the 100 N·m left over goes to
    // spin_on_ground() as wheelspin.
    spare_torque_ = torque - drive * f.r;
    body_->push(heading_ * drive, at);
    float brake = brake_left / f.r;
    locked_ = brake > grip_forward;

    btVector3 arm = to_bt(at - body_->world_center_of_mass());
    float hold = std::min(brake + std::max(rolling_resistance, 0.0f) * load, grip_forward);
    // Braking and side grip go through the solver because it stops at the target velocity, where a
    // plain force could overshoot and reverse the motion. The targets are the ground's own
    // velocity, so a wheel held on a moving platform is carried along.
    WheelConstraint::Row along{to_bt(heading_), arm, glm::dot(f.ground_velocity, heading_), hold};
    WheelConstraint::Row across{to_bt(side), arm, glm::dot(f.ground_velocity, side), grip_sideways};
    constraint_->set_rows(along, across, dt);
}

// Gives the whole torque until the speed comes within the band below the top speed, then fades it
// linearly: half is left in the middle of the band, none at the top speed or beyond.
float WheelCollider::governed_torque(float v) const {
    // Only drive along the motion fades; a torque against it (braking by reversing) stays whole.
    const float top = v < 0.0f && motor_reverse_top_speed > 0.0f ? motor_reverse_top_speed : motor_top_speed;
    if (top <= 0.0f || motor_torque * v <= 0.0f) return motor_torque;
    float band = tyre::kGovernorBand * top;
    return motor_torque * std::clamp((top - std::fabs(v)) / band, 0.0f, 1.0f);
}

void WheelCollider::end_step(float dt) {
    if (grounded_) spin_on_ground(dt);
    else spin_in_air(dt);
    // Dropped each step so that no pointer to a body that may be destroyed is kept; hit_ stays for
    // get_ground_hit().
    ground_body_ = nullptr;
    angle_ = repeat(angle_ + glm::degrees(omega_ * dt), 360.0f);
    rpm_ = omega_ * 60.0f / (2.0f * glm::pi<float>());
}

void WheelCollider::spin_on_ground(float dt) {
    float r = std::max(radius * scale(), 1e-3f);
    vec3 hub = node().transform_point(center) - node().up() * extension_;
    vec3 ground = ground_body_ ? ground_body_->point_velocity(hit_.point) : vec3(0.0f);
    float v = glm::dot(body_->point_velocity(hub) - ground, heading_);
    float reach = std::max(std::fabs(v), tyre::kMinSlipSpeed);
    if (locked_ && std::fabs(v) > 0.05f) {
        // Cancels the rolling part: at v 10 and r 0.5, spin_ is -20 and omega_ comes out as 0.
        spin_ = -v / r; // the wheel stands while the car slides
    } else if (spare_torque_ != 0.0f) {
        // Caps spin_ so that the forward slip computed below cannot exceed kMaxForwardSlip.
        float limit = tyre::kMaxForwardSlip * reach / r;
        spin_ = std::clamp(spin_ + spare_torque_ / inertia(r) * dt, -limit, limit);
    } else {
        // Once the ground takes all the torque, wheelspin ends at once and the wheel rolls freely.
        spin_ = 0.0f;
    }
    omega_ = v / r + spin_;
    forward_slip_ = std::fabs(spin_ * r) / reach;
}

float WheelCollider::inertia(float r) const { return 0.5f * std::max(mass, 1e-3f) * r * r; }

void WheelCollider::spin_in_air(float dt) {
    float r = std::max(radius * scale(), 1e-3f);
    float i = inertia(r);
    // For mass 20 and radius 0.5 the inertia is 2.5, so a torque of 50 adds 0.4 rad/s in 0.02 s.
    // The brake then works towards 0, not past it.
    omega_ = move_towards(omega_ + motor_torque / i * dt, 0.0f, std::fabs(brake_torque) / i * dt);
    // Clears the slip so that a landing wheel starts with the grip of zero forward slip.
    spin_ = forward_slip_ = sideways_slip_ = 0.0f;
}

} // namespace engine
