#include "engine/physics/RigidBody.h"

#include <BulletDynamics/Dynamics/btDiscreteDynamicsWorld.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>
#include <algorithm>
#include <cmath>

#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

RigidBody::RigidBody() { proxy_.body = this; }
RigidBody::~RigidBody() = default;

void RigidBody::describe(TypeBuilder<RigidBody>& t) {
    t.property("mass", &RigidBody::mass, &RigidBody::set_mass).within(PhysicsLimits::kMinMass, PhysicsLimits::kMaxMass);
    t.field("drag", &RigidBody::drag);
    t.field("angularDrag", &RigidBody::angular_drag);
    t.field("airDrag", &RigidBody::air_drag);
    t.property("isKinematic", &RigidBody::is_kinematic, &RigidBody::set_kinematic);
    t.property("centerOfMass", &RigidBody::center_of_mass, &RigidBody::set_center_of_mass).within(-PhysicsLimits::kMaxExtent, PhysicsLimits::kMaxExtent);
    t.property("velocity", &RigidBody::velocity, &RigidBody::set_velocity).within(-PhysicsLimits::kMaxSpeed, PhysicsLimits::kMaxSpeed);
    t.property("angularVelocity", &RigidBody::angular_velocity, &RigidBody::set_angular_velocity)
        .within(-PhysicsLimits::kMaxSpin, PhysicsLimits::kMaxSpin);
}

void RigidBody::set_mass(float kg) {
    mass_ = kg >= 1e-7f ? kg : 1e-7f;
    if (body_) apply_mass();
}

void RigidBody::set_kinematic(bool on) {
    if (on == kinematic_) return;
    kinematic_ = on;
    if (!body_) return;
    PhysicsWorld* w = added_to_;
    remove_from_bullet();
    apply_mass();
    body_->setLinearVelocity(btVector3(0, 0, 0));
    body_->setAngularVelocity(btVector3(0, 0, 0));
    if (w) add_to_bullet(*w);
}

void RigidBody::set_center_of_mass(vec3 local) {
    explicit_com_ = true;
    com_ = local;
    dirty_ = true;
    if (world_) world_->touch();
}

void RigidBody::reset_center_of_mass() {
    explicit_com_ = false;
    dirty_ = true;
    if (world_) world_->touch();
}

vec3 RigidBody::world_center_of_mass() const {
    if (body_) return from_bt(body_->getCenterOfMassPosition());
    return node().position() + node().rotation() * com_;
}

vec3 RigidBody::velocity() const { return body_ ? from_bt(body_->getLinearVelocity()) : velocity_; }
vec3 RigidBody::angular_velocity() const { return body_ ? from_bt(body_->getAngularVelocity()) : angular_velocity_; }

void RigidBody::set_velocity(vec3 v) {
    if (!body_) { velocity_ = v; return; }
    body_->setLinearVelocity(to_bt(v));
    body_->activate();
}

void RigidBody::set_angular_velocity(vec3 w) {
    if (!body_) { angular_velocity_ = w; return; }
    body_->setAngularVelocity(to_bt(w));
    body_->activate();
}

vec3 RigidBody::point_velocity(vec3 p) const {
    return velocity() + glm::cross(angular_velocity(), p - world_center_of_mass());
}

void RigidBody::add_force(vec3 f) {
    if (f == vec3(0.0f)) return;
    if (!body_) { queued_force_ += f; return; }
    body_->applyCentralForce(to_bt(f));
    body_->activate();
}

void RigidBody::add_force_at_position(vec3 f, vec3 p) {
    if (f == vec3(0.0f)) return;
    add_force(f);
    add_torque(glm::cross(p - world_center_of_mass(), f));
}

void RigidBody::push(vec3 f, vec3 p) {
    if (!body_ || f == vec3(0.0f)) return;
    body_->applyCentralForce(to_bt(f));
    torque_ += glm::cross(p - world_center_of_mass(), f);
}

void RigidBody::add_torque(vec3 t) {
    if (t == vec3(0.0f)) return;
    torque_ += t;
    if (body_) body_->activate();
}

void RigidBody::apply_torque(float dt) {
    // Bullet's solver leaves a torque given as a force out of its contact and joint rows and adds
    // it only afterwards: a body standing on the ground under an off-centre load then walks away
    // from the load, a little every step. Given as a spin before the step, the rows hold it.
    if (!body_ || torque_ == vec3(0.0f)) return;
    if (body_->isActive()) body_->applyTorqueImpulse(to_bt(torque_ * dt)); // asleep it keeps still
    torque_ = vec3(0.0f);
}

bool RigidBody::is_sleeping() const { return body_ && body_->getActivationState() == ISLAND_SLEEPING; }

void RigidBody::wake_up() {
    if (!body_) return;
    if (kinematic_) body_->forceActivationState(DISABLE_DEACTIVATION);
    else body_->activate(true);
}

void RigidBody::on_enable() {
    world_ = PhysicsWorld::of(scene());
    if (world_) world_->add(*this);
}

void RigidBody::on_disable() {
    if (world_) world_->remove(*this);
}

void RigidBody::attach(Collider& c) {
    colliders_.push_back(&c);
    dirty_ = true;
}

void RigidBody::detach(Collider& c) {
    std::erase(colliders_, &c);
    dirty_ = true;
    remove_from_bullet(); // its shape may be going away: keep Bullet from touching it until rebuilt
}

Collider* RigidBody::collider_at(int child) const {
    if (child >= 0 && child < static_cast<int>(colliders_.size())) return colliders_[child];
    return colliders_.size() == 1 ? colliders_[0] : nullptr;
}

void RigidBody::sync(PhysicsWorld& world) {
    if (dirty_ || !body_) return rebuild(world);
    if (shape_.follow_children(colliders_, node(), com_)) wake_up();
    follow_node();
}

void RigidBody::rebuild(PhysicsWorld& world) {
    remove_from_bullet();
    BodyShape::Result r = shape_.build(colliders_, node(), explicit_com_ ? &com_ : nullptr);
    com_ = r.center_of_mass;
    inertia_per_kg_ = r.inertia_per_kg;
    if (!body_) create_body(r.shape);
    body_->setCollisionShape(r.shape);
    apply_mass();
    apply_sweep();
    written_ = node_pose();
    written_frame_ = frame_of(written_);
    body_->setWorldTransform(written_frame_.to_bt());
    body_->setInterpolationWorldTransform(written_frame_.to_bt());
    add_to_bullet(world);
    ++frame_generation_;
    dirty_ = false;
}

void RigidBody::create_body(btCollisionShape* shape) {
    body_ = std::make_unique<btRigidBody>(btRigidBody::btRigidBodyConstructionInfo(mass_, nullptr, shape));
    body_->setUserPointer(&proxy_);
    body_->setFriction(PhysicsWorld::kObjectFriction);
    // Bullet's own test (slower than a limit for 2 s) never passes for a heap of boxes, whose
    // contacts jitter at speeds far above anything at rest: watch_rest decides instead.
    body_->setSleepingThresholds(BT_LARGE_FLOAT, BT_LARGE_FLOAT);
    body_->setLinearVelocity(to_bt(velocity_));
    body_->setAngularVelocity(to_bt(angular_velocity_));
}

void RigidBody::apply_mass() {
    if (kinematic_) body_->setMassProps(0, btVector3(0, 0, 0));
    else body_->setMassProps(mass_, to_bt(inertia_per_kg_ * mass_));
    body_->updateInertiaTensor();
}

void RigidBody::apply_sweep() {
    // A body that moves more than half its thinnest extent in one step is swept as a sphere from
    // where it was to where it goes, so that small fast bodies cannot step through a wall or the
    // ground. Slower ones cost nothing.
    btVector3 lo, hi;
    body_->getCollisionShape()->getAabb(btTransform::getIdentity(), lo, hi);
    btVector3 size = hi - lo;
    reach_ = std::isfinite(size.length()) ? 0.5f * size.length() : 0.0f;
    float thinnest = std::min({size.x(), size.y(), size.z()});
    if (!(thinnest > 0.0f) || !std::isfinite(thinnest)) thinnest = 0.0f;
    body_->setCcdMotionThreshold(kSweepThreshold * thinnest);
    body_->setCcdSweptSphereRadius(kSweepRadius * thinnest);
}

void RigidBody::add_to_bullet(PhysicsWorld& world) {
    int flags = body_->getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT;
    body_->setCollisionFlags(kinematic_ ? flags | btCollisionObject::CF_KINEMATIC_OBJECT : flags);
    body_->forceActivationState(kinematic_ ? DISABLE_DEACTIVATION : ACTIVE_TAG);
    body_->setDeactivationTime(0);
    rest_speed_ = 0.0f;
    was_sleeping_ = moved_ = false;
    int group = kinematic_ ? groups::kKinematic : groups::kDynamic;
    world.bullet().addRigidBody(body_.get(), group, groups::mask_of(group));
    added_to_ = &world;
}

void RigidBody::remove_from_bullet() {
    if (!added_to_) return;
    added_to_->wake_touching(*body_); // what rests on it must not hang in the air asleep
    added_to_->bullet().removeRigidBody(body_.get());
    added_to_ = nullptr;
}

void RigidBody::unlink(PhysicsWorld&) {
    velocity_ = velocity();
    angular_velocity_ = angular_velocity();
    torque_ = vec3(0.0f); // went with the body, as its forces do
    remove_from_bullet();
    body_.reset();
    colliders_.clear();
    world_ = nullptr;
    dirty_ = true;
}

Pose RigidBody::node_pose() const { return {node().position(), node().rotation()}; }
Pose RigidBody::frame_of(const Pose& p) const { return {p.position + p.rotation * com_, p.rotation}; }

void RigidBody::follow_node() {
    Pose now = node_pose();
    if (kinematic_) {
        follow_kinematic(now);
    } else if (!(now == written_)) {
        written_ = now;
        written_frame_ = frame_of(now);
        body_->setWorldTransform(written_frame_.to_bt());
        body_->setInterpolationWorldTransform(written_frame_.to_bt());
        body_->activate(true);
    }
}

void RigidBody::follow_kinematic(const Pose& now) {
    btTransform target = frame_of(now).to_bt();
    if (target == body_->getWorldTransform()) return;
    // A far jump is a placement, not a motion: it must not fling what it touches.
    if (target.getOrigin().distance(body_->getWorldTransform().getOrigin()) > PhysicsWorld::kTeleportDistance)
        body_->setInterpolationWorldTransform(target);
    body_->setWorldTransform(target);
    body_->forceActivationState(DISABLE_DEACTIVATION); // Bullet wakes what it touches
    moved_ = true;
}

void RigidBody::rest_kinematic() {
    // It stood still for a whole step, so Bullet saw no motion: asleep with no speed, it leaves
    // the bodies resting against it alone.
    if (moved_) {
        moved_ = false;
        return;
    }
    if (body_->getActivationState() == ISLAND_SLEEPING) return;
    body_->forceActivationState(ISLAND_SLEEPING);
    body_->setLinearVelocity(btVector3(0, 0, 0));
    body_->setAngularVelocity(btVector3(0, 0, 0));
    body_->setInterpolationWorldTransform(body_->getWorldTransform());
}

void RigidBody::watch_rest(float dt) {
    // Bullet puts an island to sleep once every body in it has had 2 s of rest. Rest is a slow
    // speed of the body's points, smoothed: the contacts of a heap jitter in short kicks well
    // above any speed at rest, yet it goes nowhere.
    const bool sleeping = !body_->isActive();
    const bool woke = was_sleeping_ && !sleeping;
    was_sleeping_ = sleeping;
    if (sleeping) return;
    const float speed = body_->getLinearVelocity().length() + reach_ * body_->getAngularVelocity().length();
    rest_speed_ = woke ? speed : rest_speed_ + (speed - rest_speed_) * std::min(dt / PhysicsWorld::kRestSmoothing, 1.0f);
    if (woke || rest_speed_ > PhysicsWorld::kRestSpeed) body_->activate();
}

void RigidBody::begin_step(float dt) {
    if (!body_) return;
    if (queued_force_ != vec3(0.0f)) {
        body_->applyCentralForce(to_bt(queued_force_));
        body_->activate();
        queued_force_ = vec3(0.0f);
    }
    if (!kinematic_) watch_rest(dt);
    if (!kinematic_ && body_->isActive()) {
        body_->setLinearVelocity(body_->getLinearVelocity() / (1.0f + std::max(drag, 0.0f) * dt));
        body_->setAngularVelocity(body_->getAngularVelocity() / (1.0f + std::max(angular_drag, 0.0f) * dt));
        apply_air_drag(dt);
    }
    pre_velocity_ = velocity();
    pre_angular_ = angular_velocity();
    pre_com_ = world_center_of_mass();
}

void RigidBody::apply_air_drag(float dt) {
    if (!(air_drag > 0.0f)) return;
    btVector3 v = body_->getLinearVelocity();
    // Never more than stops the body in this step, however light it is.
    float loss = std::min(air_drag * v.length() * dt / mass_, 1.0f);
    body_->setLinearVelocity(v * (1.0f - loss));
}

void RigidBody::write_back() {
    if (!body_) return;
    if (kinematic_) return rest_kinematic();
    Pose frame = Pose::from_bt(body_->getWorldTransform());
    if (frame == written_frame_) return; // asleep or at rest
    written_frame_ = frame;
    node().set_pose(frame.position - frame.rotation * com_, frame.rotation);
    written_ = node_pose();
}

vec3 RigidBody::pre_step_point_velocity(vec3 p) const {
    return pre_velocity_ + glm::cross(pre_angular_, p - pre_com_);
}

} // namespace engine
