#pragma once
// A scene object's placement: parent and children, local pose, world pose on demand. The world
// pose is kept once worked out and worked out again only after the node or one of its ancestors
// moved (a change of local pose or parent marks the node and everything below it stale), with the
// very same arithmetic as a fresh walk up the tree, so a cached pose equals a recomputed one.
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class SceneObject;

class Node {
public:
    explicit Node(SceneObject& owner) : owner_(&owner) {}
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    SceneObject& object() const { return *owner_; }
    std::weak_ptr<const void> life_token() const;

    // Hierarchy
    Node* parent() const { return parent_; }
    const std::vector<Node*>& children() const { return children_; }
    /// Re-parents; keeps the world pose when `keep_world` (scale is kept locally).
    void set_parent(Node* parent, bool keep_world = true);
    /// Child by path relative to this node ("A/B/C"), active or not; nullptr when absent.
    Node* child(std::string_view path) const;
    bool is_descendant_of(const Node& other) const;

    // Local pose (relative to the parent)
    vec3 local_position() const { return local_position_; }
    void set_local_position(vec3 p) { local_position_ = p; moved_here(); }
    quat local_rotation() const { return local_rotation_; }
    void set_local_rotation(quat q) { local_rotation_ = glm::normalize(q); moved_here(); }
    /// Local Euler angles in degrees, each in [0, 360).
    vec3 local_euler() const { return to_euler(local_rotation_); }
    void set_local_euler(vec3 degrees) { local_rotation_ = euler(degrees); moved_here(); }
    vec3 local_scale() const { return local_scale_; }
    void set_local_scale(vec3 s) { local_scale_ = s; moved_here(); }

    // World pose
    vec3 position() const;
    void set_position(vec3 world);
    quat rotation() const;
    void set_rotation(quat world);
    vec3 euler_angles() const { return to_euler(rotation()); }
    void set_euler_angles(vec3 degrees) { set_rotation(euler(degrees)); }
    /// Scale of this node times its ancestors' (component-wise; rotation of scale ignored).
    vec3 lossy_scale() const;
    void set_pose(vec3 world_position, quat world_rotation);

    vec3 forward() const { return rotation() * kForward; }
    vec3 up() const { return rotation() * kUp; }
    vec3 right() const { return rotation() * kRight; }

    mat4 world_matrix() const;
    /// World position of a point given in this node's frame. The last point asked for is kept
    /// with its answer until the node moves (colliders and wheels ask for their centre often).
    vec3 transform_point(vec3 local) const;
    vec3 inverse_transform_point(vec3 world) const;
    vec3 transform_direction(vec3 local) const { return rotation() * local; }
    vec3 inverse_transform_direction(vec3 world) const { return glm::inverse(rotation()) * world; }

    /// Turns the node so +z points at `target` with +y near `up_hint`.
    void look_at(vec3 target, vec3 up_hint = kUp);
    void rotate(vec3 euler_degrees, bool world_space = false);
    void translate(vec3 offset, bool world_space = false);

    /// Changes each time the world pose (or scale) of this node may have changed: equal numbers
    /// mean an unchanged world pose, so what copies it (a static collider) can skip the copy.
    std::uint64_t pose_version() const { return pose_version_; }
    /// Changes each time this node's own local pose, scale or parent changes (not when an ancestor
    /// moves): equal sums along a chain of nodes mean an unchanged pose of its end in its start.
    std::uint64_t local_version() const { return local_version_; }
    /// Changes whenever any node changes parent: equal numbers mean every node's ancestors are
    /// as they were, so what was found by a walk up the tree (a collider's body) still holds.
    static std::uint64_t hierarchy_version() { return hierarchy_version_; }

    // Called by SceneObject when it dies.
    void detach_all();

private:
    /// The local pose or the parent changed: this node's and its descendants' world poses are stale.
    void moved();
    /// This node's own local pose or parent changed.
    void moved_here() {
        ++local_version_;
        moved();
    }
    /// Works out the stale world rotation and scale, ancestors first.
    void refresh() const;
    /// `local` taken up the chain to the world, one parent at a time.
    vec3 chain_point(vec3 local) const;

    SceneObject* owner_;
    Node* parent_ = nullptr;
    std::vector<Node*> children_;
    vec3 local_position_{0.0f};
    quat local_rotation_{1, 0, 0, 0};
    vec3 local_scale_{1.0f};
    // The cached world pose. A stale node's descendants are all stale (a refresh starts at the
    // top), so marking stops at a node that is stale already.
    mutable vec3 world_position_{0.0f};
    mutable quat world_rotation_{1, 0, 0, 0};
    mutable vec3 world_scale_{1.0f};
    mutable mat4 world_matrix_{1.0f};
    mutable bool stale_ = true; // rotation and scale; position and matrix have flags of their own
    mutable bool position_stale_ = true;
    mutable bool matrix_stale_ = true;
    // The last transform_point: valid only while the node is not stale.
    mutable vec3 kept_local_{0.0f};
    mutable vec3 kept_point_{0.0f};
    mutable bool point_kept_ = false;
    std::uint64_t pose_version_ = 0;
    std::uint64_t local_version_ = 0;
    static inline std::uint64_t hierarchy_version_ = 0;
};

} // namespace engine
