/*
 * Combines a body's colliders into one Bullet shape centred on the centre of mass, and works out
 * the inertia of one kilogram spread over them by volume. build() picks an empty shape, the single
 * collider's own shape or a compound, and records each child's pose and stamp. follow_children()
 * later compares against those records by index, so it needs the same colliders in the same order
 * as the last build().
 */
#include "engine/physics/BodyShape.h"

#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <cmath>

#include "engine/core/Node.h"
#include "engine/physics/Collider.h"

namespace engine {
namespace {

bool nearly(const Pose& a, const Pose& b, float slack) {
    const vec3 d = glm::abs(a.position - b.position);
    const glm::vec4 q = glm::abs(glm::vec4(a.rotation.x, a.rotation.y, a.rotation.z, a.rotation.w) -
                                 glm::vec4(b.rotation.x, b.rotation.y, b.rotation.z, b.rotation.w));
    return glm::max(glm::max(d.x, d.y), glm::max(d.z, glm::max(glm::max(q.x, q.y), glm::max(q.z, q.w)))) <= slack;
}

bool is_identity(const Pose& p) {
    // The absolute value of w is used because q and -q are the same rotation.
    return glm::length(p.position) < 1e-6f && std::fabs(std::fabs(p.rotation.w) - 1.0f) < 1e-7f;
}

} // namespace

BodyShape::BodyShape() : empty_(std::make_unique<btCompoundShape>()) {}
BodyShape::~BodyShape() = default;

Pose BodyShape::relative_pose(const Collider& c, const Node& node, vec3 com) {
    quat inv = glm::inverse(node.rotation());
    Pose world = c.world_pose();
    vec3 origin = node.position() + node.rotation() * com;
    return {inv * (world.position - origin), glm::normalize(inv * world.rotation)};
}

// Sums the local versions from the collider's node up to, but not including, the body's node.
// Movement of the body itself therefore leaves the stamp unchanged, and a collider on the body's
// own node gets 0.
std::uint64_t BodyShape::chain_stamp(const Collider& c, const Node& node) {
    std::uint64_t stamp = 0;
    for (const Node* n = &c.node(); n && n != &node; n = n->parent()) stamp += n->local_version();
    return stamp;
}

// Averages the collider positions in the body frame, weighted by volume: volumes 1 at x = 0 and 3
// at x = 4 give x = 3. With no volume the centre is the body's origin.
vec3 BodyShape::auto_center(const Colliders& colliders, const Node& node) {
    quat inv = glm::inverse(node.rotation());
    vec3 sum{0.0f};
    float volume = 0.0f;
    for (const Collider* c : colliders) {
        sum += c->volume() * (inv * (c->world_pose().position - node.position()));
        volume += c->volume();
    }
    return volume > 0.0f ? sum / volume : vec3(0.0f);
}

vec3 BodyShape::inertia_per_kg(const Colliders& colliders, const Node& node, vec3 com) {
    float volume = 0.0f;
    for (const Collider* c : colliders) volume += c->volume();
    if (colliders.empty() || volume <= 0.0f) return vec3(1.0f / 6.0f); // a unit cube
    vec3 total{0.0f};
    for (const Collider* c : colliders) {
        // The shares add up to 1, so the sum is the inertia for a mass of 1 kg.
        float share = c->volume() / volume;
        btVector3 own;
        c->shape()->calculateLocalInertia(share, own);
        Pose rel = relative_pose(*c, node, com);
        glm::mat3 r = glm::mat3_cast(rel.rotation);
        vec3 d = rel.position;
        for (int k = 0; k < 3; ++k) {
            // Principal moments turned into the body axes (diagonal kept), then moved to the centre.
            float turned = r[0][k] * r[0][k] * own.x() + r[1][k] * r[1][k] * own.y() + r[2][k] * r[2][k] * own.z();
            // Parallel axis theorem: a share of 0.5 at d = (2, 0, 0) adds nothing about x and 0.5
            // * 4 = 2 about y and z.
            total[k] += turned + share * (glm::dot(d, d) - d[k] * d[k]);
        }
    }
    // The floor keeps every axis above zero, so the inertia can be inverted.
    return glm::max(total, vec3(1e-6f));
}

// The result's shape pointer does not own: it refers to this object's empty or compound shape, or
// to a collider's shape. The next build destroys the old compound.
BodyShape::Result BodyShape::build(const Colliders& colliders, const Node& node, const vec3* explicit_com) {
    Result r;
    r.center_of_mass = explicit_com ? *explicit_com : auto_center(colliders, node);
    r.inertia_per_kg = inertia_per_kg(colliders, node, r.center_of_mass);
    child_poses_.clear();
    child_stamps_.clear();
    stamped_ = {Node::hierarchy_version(), r.center_of_mass};
    // Stays null for the empty and single-shape results, which is how follow_children() knows
    // there is nothing to update.
    compound_.reset();
    if (colliders.empty()) {
        r.shape = empty_.get();
        return r;
    }
    for (const Collider* c : colliders) {
        child_poses_.push_back(relative_pose(*c, node, r.center_of_mass));
        child_stamps_.push_back(chain_stamp(*c, node));
    }
    // A lone collider can stand in directly only when it has no offset from the centre of mass;
    // otherwise a compound has to carry its pose.
    if (colliders.size() == 1 && is_identity(child_poses_[0])) {
        r.shape = colliders[0]->shape();
        return r;
    }
    // The first argument turns on Bullet's bounding-box tree over the children, used here from
    // nine colliders up.
    compound_ = std::make_unique<btCompoundShape>(colliders.size() > 8, static_cast<int>(colliders.size()));
    for (std::size_t i = 0; i < colliders.size(); ++i) compound_->addChildShape(child_poses_[i].to_bt(), colliders[i]->shape());
    r.shape = compound_.get();
    return r;
}

bool BodyShape::follow_children(const Colliders& colliders, const Node& node, vec3 com) {
    if (!compound_) return false;
    // With the same parents and centre, a child whose chain up to the body did not move keeps the
    // pose it has: worked out anew from world poses, it would differ by rounding alone.
    const Stamped now{Node::hierarchy_version(), com};
    const bool same_tree = now == stamped_;
    stamped_ = now;
    bool changed = false, moved = false;
    for (std::size_t i = 0; i < colliders.size(); ++i) {
        if (&colliders[i]->node() == &node) continue; // fixed to the body frame
        const std::uint64_t stamp = chain_stamp(*colliders[i], node);
        if (same_tree && stamp == child_stamps_[i]) continue;
        child_stamps_[i] = stamp;
        Pose p = relative_pose(*colliders[i], node, com);
        if (p == child_poses_[i]) continue;
        // Differences within kSlack are still written to the compound below, but do not count as
        // moved for the caller.
        moved = moved || !nearly(p, child_poses_[i], kSlack);
        child_poses_[i] = p;
        // Passing false puts off the bounding-box update, which then runs once after the loop
        // instead of once per child.
        compound_->updateChildTransform(static_cast<int>(i), p.to_bt(), false);
        changed = true;
    }
    if (changed) compound_->recalculateLocalAabb();
    return moved;
}

} // namespace engine
