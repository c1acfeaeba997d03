/*
 * Keeps a collider's Bullet side in step with its node and fields. Each sync compares the present
 * state with what was last built, then does nothing, moves the collider's own collision object, or
 * rebuilds. A solid collider with an owner hands its shape to that body, while triggers and solid
 * colliders without an owner get a collision object of their own. A rebuild first unlinks the old
 * state, so unlink must undo exactly what rebuild set up.
 */
#include "engine/physics/Collider.h"

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>
#include <BulletCollision/CollisionShapes/btCollisionShape.h>
#include <BulletDynamics/Dynamics/btDiscreteDynamicsWorld.h>

#include "engine/core/Scene.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"

namespace engine {

Collider::~Collider() = default;

RigidBody* Collider::attached_rigidbody() const {
    for (const Node* n = &node(); n; n = n->parent())
        if (RigidBody* b = n->object().get_component<RigidBody>(); b && b->active_and_enabled()) return b;
    return nullptr;
}

// Asks for in_world where attached_rigidbody asks for active_and_enabled, so a body that has not
// joined the physics world is passed over and the search goes on above it.
RigidBody* Collider::find_owner() const {
    for (const Node* n = &node(); n; n = n->parent())
        if (RigidBody* b = n->object().get_component<RigidBody>(); b && b->in_world()) return b;
    return nullptr;
}

void Collider::on_enable() {
    world_ = PhysicsWorld::of(scene());
    if (world_) world_->add(*this);
}

void Collider::on_disable() {
    if (world_) world_->remove(*this);
    world_ = nullptr;
}

// Looks the world up again because on_disable sets world_ to null.
void Collider::on_destroy() {
    // Exits queued for this collider must reach their receivers while it still exists.
    if (PhysicsWorld* w = PhysicsWorld::of(scene())) w->events().deliver_involving(*this);
}

Pose Collider::world_pose() const { return {node().transform_point(center), node().rotation()}; }

// Object id 2 with serial 5 gives 2 · 2^24 + 5 = 33554437, so the object decides first. Only the
// low 24 bits of the serial count.
std::uint64_t Collider::sort_key() const { return (object().id() << 24) | (serial_ & 0xFFFFFFu); }

Collider::Key Collider::current_key() const {
    return {dimensions(), center, glm::abs(node().lossy_scale()), is_trigger};
}

void Collider::sync(PhysicsWorld& world) {
    Key key = current_key(); // works out the node's world pose, so its version is current
    // The same bodies in the world and the same parents: the same owner.
    const bool same_owner = linked_ && world.bodies_version() == synced_bodies_ &&
                            Node::hierarchy_version() == synced_hierarchy_;
    if (same_owner && key == key_ && node().pose_version() == synced_pose_) return; // unmoved, unchanged
    RigidBody* owner = same_owner ? owner_ : find_owner();
    // An attached solid collider that merely moved has no object_, so neither branch touches it;
    // compound children are moved by BodyShape::follow_children.
    if (!linked_ || !(key == key_) || owner != owner_) rebuild(world, key, owner);
    else if (object_) move_own_object(world);
    synced_pose_ = node().pose_version();
    synced_bodies_ = world.bodies_version();
    synced_hierarchy_ = Node::hierarchy_version();
}

void Collider::unlink(PhysicsWorld& world) {
    // Must come first: is_scenery reads object_ and owner_, which are cleared below.
    if (is_scenery()) world.scenery_changed();
    if (object_) {
        // Wake the neighbours before the removal, which drops the contact pairs that tie them to
        // this object. Bullet keeps a plain pointer to the object, so it is freed only after it
        // has left the world.
        world.wake_touching(*object_);
        world.bullet().removeCollisionObject(object_.get());
        object_.reset();
    } else if (owner_) {
        owner_->detach(*this);
    }
    if (owner_) --owner_->owned_colliders;
    owner_ = nullptr;
    linked_ = false;
}

void Collider::rebuild(PhysicsWorld& world, const Key& key, RigidBody* owner) {
    // Runs while shape_ and key_ still hold the old values: the old shape may still be in use by
    // Bullet or the body, and is_scenery must judge the collider as it was last built. On a first
    // build there is nothing to undo.
    unlink(world);
    Shape s = make_shape(key.scale);
    shape_ = std::move(s.shape);
    volume_ = s.volume;
    key_ = key;
    owner_ = owner;
    // Triggers are counted too, although they are never attached to the body's shape.
    if (owner_) ++owner_->owned_colliders;
    proxy_ = {owner, this};
    linked_ = true;
    if (is_trigger || !owner) add_own_object(world);
    else owner->attach(*this);
}

void Collider::add_own_object(PhysicsWorld& world) {
    object_ = std::make_unique<btCollisionObject>();
    object_->setCollisionShape(shape_.get());
    object_->setUserPointer(&proxy_);
    object_->setFriction(PhysicsWorld::kObjectFriction);
    // An owner here means a trigger, since solid colliders with an owner go through attach
    // instead.
    int flags = owner_ ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
    if (is_trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    object_->setCollisionFlags(flags);
    // Triggers stay awake so bodies resting inside them keep being seen; scenery sleeps.
    object_->forceActivationState(is_trigger ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
    pose_ = world_pose();
    object_->setWorldTransform(pose_.to_bt());
    int group = !is_trigger ? groups::kStatic : owner_ ? groups::kMovingTrigger : groups::kStaticTrigger;
    world.bullet().addCollisionObject(object_.get(), group, groups::mask_of(group));
    if (is_scenery()) world.scenery_changed();
}

void Collider::move_own_object(PhysicsWorld& world) {
    Pose p = world_pose();
    // The node's version can change while the placement stays equal; stopping here spares sleeping
    // bodies a needless wake.
    if (p == pose_) return;
    pose_ = p;
    object_->setWorldTransform(p.to_bt());
    // Scenery sleeps, and the step works out the bounds of awake objects only.
    if (!object_->isActive()) world.bullet().updateSingleAabb(object_.get());
    if (!is_scenery()) return;
    world.scenery_changed();
    world.wake_touching(*object_);
}

SceneObject& Collision::object() const { return collider->object(); }

} // namespace engine
