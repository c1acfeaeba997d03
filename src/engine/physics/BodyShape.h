#pragma once
// The collision shape and mass distribution of one rigid body, built from the solid colliders
// attached to it. A single collider sitting at the centre of mass is used as it is; anything
// else becomes a compound. The body frame is the node's rotation with its origin at the centre
// of mass; the centre of mass is given in the node's rotated, unscaled frame.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/FreeBlocks.h"
#include "engine/physics/BulletMath.h"

class btCollisionShape;
class btCompoundShape;

namespace engine {

class Collider;
class Node;

class BodyShape {
public:
    /// A body's solid colliders, in compound child order; in kept blocks, so a body shown in play
    /// (a trailer) takes no heap for its list.
    using Colliders = std::vector<Collider*, free_blocks::Allocator<Collider*>>;
    /// Below this a child's move is taken for rounding in the world poses it is worked out from (m,
    /// and quaternion components).
    static constexpr float kSlack = 1e-5f;

    BodyShape();
    ~BodyShape();

    struct Result {
        btCollisionShape* shape = nullptr;  ///< owned by the colliders or by this BodyShape
        vec3 center_of_mass{0.0f};          ///< node frame (m)
        vec3 inertia_per_kg{1.0f / 6.0f};   ///< principal moments about the centre of mass, per kg (m²)
    };
    /// Builds the shape. `explicit_com` overrides the volume-weighted centre of the colliders.
    Result build(const Colliders& colliders, const Node& node, const vec3* explicit_com);
    /// Moves compound children whose nodes moved relative to the body (a slewing boom, say);
    /// true when one moved by more than rounding (kSlack).
    bool follow_children(const Colliders& colliders, const Node& node, vec3 com);

private:
    static Pose relative_pose(const Collider& c, const Node& node, vec3 com);
    /// Changes when a node from the collider's up to the body's (not included) moves locally
    /// (a sum of local versions: it holds only while every node keeps its parent).
    static std::uint64_t chain_stamp(const Collider& c, const Node& node);
    static vec3 auto_center(const Colliders& colliders, const Node& node);
    static vec3 inertia_per_kg(const Colliders& colliders, const Node& node, vec3 com);

    std::unique_ptr<btCompoundShape> compound_;
    std::unique_ptr<btCompoundShape> empty_;  // a body without solid colliders
    std::vector<Pose, free_blocks::Allocator<Pose>> child_poses_; // kept blocks: a body built in play takes no heap
    std::vector<std::uint64_t, free_blocks::Allocator<std::uint64_t>> child_stamps_;
    struct Stamped {
        std::uint64_t hierarchy = 0;
        vec3 com{0.0f};
        bool operator==(const Stamped&) const = default;
    };
    Stamped stamped_; // what child_stamps_ were taken under
};

} // namespace engine
