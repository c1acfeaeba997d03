/*
 * Keeps a tree of local poses and derives world poses from it on demand. Every change writes the
 * local pose or parent, then goes through moved_here(), which marks the subtree stale; the const
 * getters bring back only the part asked for. World setters first convert into the parent's frame,
 * so the local pose stays the single source. Parent and child links are plain pointers, so
 * detach_all() must run before a node goes away.
 */
#include "engine/core/Node.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "engine/core/SceneObject.h"

namespace engine {

std::weak_ptr<const void> Node::life_token() const { return owner_->life_token(); }

namespace {

// Children leave their parent last first when a scene closes: searching from the back makes that
// constant time.
void remove_child(std::vector<Node*>& children, const Node* child) {
    const auto it = std::find(children.rbegin(), children.rend(), child);
    // A reverse iterator's base() is one past its element, so the step forward makes base() land
    // on the child itself: for the last child, it.base() is end() and next(it).base() is that
    // child.
    if (it != children.rend()) children.erase(std::next(it).base());
}

} // namespace

void Node::set_parent(Node* parent, bool keep_world) {
    // Parenting a node to itself or to one of its descendants would close a loop, and the walks
    // along parent_ would never end.
    if (parent == parent_ || parent == this || (parent && parent->is_descendant_of(*this))) return;
    // Read before parent_ changes, as both are worked out through the old parent; set_pose() below
    // then expresses them in the new one.
    vec3 wp = position();
    quat wr = rotation();
    if (parent_) remove_child(parent_->children_, this);
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
    ++hierarchy_version_;
    moved_here();
    if (keep_world) set_pose(wp, wr);
}

Node* Node::child(std::string_view path) const {
    const Node* n = this;
    while (!path.empty() && n) {
        auto slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const Node* next = nullptr;
        // The first child with the name wins and there is no going back: with two children "A",
        // "A/B" is looked for under the first only. An empty path gives this node.
        for (Node* c : n->children_)
            if (c->object().name() == part) { next = c; break; }
        n = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Node*>(n);
}

bool Node::is_descendant_of(const Node& other) const {
    for (const Node* n = parent_; n; n = n->parent_)
        if (n == &other) return true;
    return false;
}

void Node::moved() {
    if (stale_) return;
    stale_ = position_stale_ = matrix_stale_ = true;
    point_kept_ = false;
    ++pose_version_;
    for (Node* c : children_) c->moved();
}

void Node::refresh() const {
    if (!stale_) return;
    if (parent_) parent_->refresh();
    world_rotation_ = parent_ ? glm::normalize(parent_->world_rotation_ * local_rotation_) : local_rotation_;
    world_scale_ = parent_ ? parent_->world_scale_ * local_scale_ : local_scale_;
    // Only rotation and scale are fresh now. The position and matrix flags stay set until
    // position() or world_matrix() does its own share.
    stale_ = false;
}

vec3 Node::position() const {
    refresh();
    if (std::exchange(position_stale_, false))
        world_position_ = parent_ ? parent_->chain_point(local_position_) : local_position_;
    return world_position_;
}

void Node::set_position(vec3 world) {
    local_position_ = parent_ ? parent_->inverse_transform_point(world) : world;
    moved_here();
}

quat Node::rotation() const {
    refresh();
    return world_rotation_;
}

void Node::set_rotation(quat world) {
    // World rotation is parent times local, so the parent's inverse goes on the left.
    quat q = parent_ ? glm::inverse(parent_->rotation()) * world : world;
    local_rotation_ = glm::normalize(q);
    moved_here();
}

void Node::set_pose(vec3 world_position, quat world_rotation) {
    set_position(world_position);
    set_rotation(world_rotation);
}

vec3 Node::lossy_scale() const {
    refresh();
    return world_scale_;
}

mat4 Node::world_matrix() const {
    if (!matrix_stale_) return world_matrix_;
    // The matrix uses none of the refreshed values, but stale_ has to be cleared: left set, the
    // next moved() would return early, matrix_stale_ would stay false and the old matrix would be
    // handed out.
    refresh();
    mat4 local = glm::translate(mat4(1.0f), local_position_) * glm::mat4_cast(local_rotation_) *
                 glm::scale(mat4(1.0f), local_scale_);
    world_matrix_ = parent_ ? parent_->world_matrix() * local : local;
    matrix_stale_ = false;
    return world_matrix_;
}

vec3 Node::transform_point(vec3 local) const {
    refresh(); // a fresh node: the next move clears what is kept
    // Bit for bit, so that -0 and +0 each get their own answer.
    if (point_kept_ && std::memcmp(&local, &kept_local_, sizeof local) == 0) return kept_point_;
    kept_local_ = local;
    kept_point_ = chain_point(local);
    point_kept_ = true;
    return kept_point_;
}

vec3 Node::chain_point(vec3 local) const {
    // Scale, then rotate, then offset: with scale 2, no rotation and position (5, 0, 0), the point
    // (1, 0, 0) becomes (7, 0, 0). inverse_transform_point() undoes these in reverse order,
    // outermost ancestor first.
    vec3 p = local_rotation_ * (local * local_scale_) + local_position_;
    return parent_ ? parent_->chain_point(p) : p;
}

vec3 Node::inverse_transform_point(vec3 world) const {
    vec3 p = parent_ ? parent_->inverse_transform_point(world) : world;
    p = glm::inverse(local_rotation_) * (p - local_position_);
    // A zero scale flattens its axis and cannot be undone, so that coordinate comes back as 0
    // instead of infinity or NaN.
    auto safe = [](float v, float s) { return s != 0.0f ? v / s : 0.0f; };
    return {safe(p.x, local_scale_.x), safe(p.y, local_scale_.y), safe(p.z, local_scale_.z)};
}

void Node::look_at(vec3 target, vec3 up_hint) {
    set_rotation(look_rotation(target - position(), up_hint));
}

void Node::rotate(vec3 euler_degrees, bool world_space) {
    quat r = euler(euler_degrees);
    // Multiplying on the left turns about the world axes, on the right about the node's own.
    if (world_space) set_rotation(r * rotation());
    else set_local_rotation(local_rotation_ * r);
}

void Node::translate(vec3 offset, bool world_space) {
    set_position(position() + (world_space ? offset : rotation() * offset));
}

void Node::detach_all() {
    ++hierarchy_version_;
    for (Node* c : children_) {
        // Unlike set_parent(), this keeps no world pose: each child's local pose now counts as its
        // world pose.
        c->parent_ = nullptr;
        c->moved_here();
    }
    children_.clear();
    if (parent_) remove_child(parent_->children_, this);
    parent_ = nullptr;
    moved_here();
}

} // namespace engine
