#pragma once
// Base of every collider. A solid collider under a RigidBody (on its object or a descendant) is
// part of that body's compound shape; one without a body above it is static scenery; a trigger
// reports overlaps instead of colliding. Fields may change at any time: the world notices before
// the next step. Disabling the component takes the collider out of the world at once.
#include <BulletCollision/CollisionDispatch/btCollisionObject.h>
#include <BulletCollision/CollisionShapes/btCollisionShape.h>
#include <cstdint>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/SlotList.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/CollisionFilter.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/scene/Registry.h"

namespace engine {

class PhysicsWorld;
class RigidBody;

class Collider : public Component {
public:
    vec3 center{0.0f};        ///< centre in the node's local coordinates (m, scaled with the node)
    bool is_trigger = false;  ///< reports enter/exit instead of colliding

    ~Collider() override;

    /// Adds the fields every collider has: "center" and "isTrigger" around the shape's own.
    template <class T, class F> static void describe_around(TypeBuilder<T>& t, F shape_fields) {
        t.field("center", &Collider::center).within(-PhysicsLimits::kMaxExtent, PhysicsLimits::kMaxExtent);
        shape_fields();
        t.field("isTrigger", &Collider::is_trigger);
    }

    /// The body this collider moves with: the nearest enabled RigidBody on this object or above.
    RigidBody* attached_rigidbody() const;

    void on_enable() override;
    void on_disable() override;
    void on_destroy() override;

    // --- used by the physics world and bodies ---
    /// Rebuilds after a change of fields, scale or body, and moves its own Bullet object.
    void sync(PhysicsWorld& world);
    /// Leaves Bullet (the world is taking it out, or its body left).
    void unlink(PhysicsWorld& world);
    /// World centre and rotation (m).
    Pose world_pose() const;
    btCollisionShape* shape() const { return shape_.get(); }  ///< the built shape, or nullptr
    float volume() const { return volume_; }   ///< of the built shape (m³)
    /// Stable order for events: object creation id, then the collider's join order.
    std::uint64_t sort_key() const;
    /// Join order in its world, given once when it first joins (0: never joined).
    std::uint32_t serial() const { return serial_; }
    void set_serial(std::uint32_t s) { serial_ = s; }
    /// The body it was last built into (nullptr: static scenery, or not yet built).
    RigidBody* owner() const { return owner_; }
    /// Its own Bullet object while it is solid static scenery, else nullptr.
    btCollisionObject* scenery() const { return is_scenery() ? object_.get() : nullptr; }
    std::size_t world_slot = SlotList<Collider>::kNoSlot; ///< index in the world's collider list (kept by the world)

protected:
    struct Shape {
        std::unique_ptr<btCollisionShape> shape;
        float volume = 0.0f;  ///< m³
    };
    /// The Bullet shape for this collider's fields at `scale` (absolute lossy scale).
    virtual Shape make_shape(vec3 scale) const = 0;
    /// The shape fields as numbers, to notice a change.
    virtual vec4 dimensions() const = 0;
    /// Smallest extent a shape may have (m): thinner shapes make contacts unreliable.
    static constexpr float kMinExtent = 1e-3f;

private:
    struct Key {
        vec4 dimensions{0.0f};
        vec3 center{0.0f};
        vec3 scale{0.0f};
        bool trigger = false;
        bool operator==(const Key&) const = default;
    };
    Key current_key() const;
    bool is_scenery() const { return object_ && !owner_ && !key_.trigger; }
    RigidBody* find_owner() const;
    void rebuild(PhysicsWorld& world, const Key& key, RigidBody* owner);
    void add_own_object(PhysicsWorld& world);
    void move_own_object(PhysicsWorld& world);

    PhysicsWorld* world_ = nullptr;
    std::unique_ptr<btCollisionShape> shape_;
    std::unique_ptr<btCollisionObject> object_; // static scenery and triggers only
    PhysicsProxy proxy_;
    RigidBody* owner_ = nullptr;
    bool linked_ = false;
    Key key_;
    std::uint64_t synced_pose_ = 0;   // the node's pose version at the last sync
    std::uint64_t synced_bodies_ = 0; // the world's bodies version at the last sync
    std::uint64_t synced_hierarchy_ = 0; // the nodes' hierarchy version at the last sync
    Pose pose_;
    float volume_ = 0.0f;
    std::uint32_t serial_ = 0;
};

} // namespace engine

#include "engine/physics/Collision.h"
