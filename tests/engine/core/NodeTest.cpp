// World poses (and the last point taken to the world) are kept between queries: after any change
// of a local pose or a parent, every node of the tree reads back exactly (to the bit) what a fresh
// walk up the tree gives, and a node's pose version moves when it or an ancestor moved and only then.
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/runtime/Engine.h"

namespace {

using namespace engine;

// The walk up the tree, from the local values alone.
vec3 walk_point(const Node& n, vec3 p) {
    // Scale, then rotation, then translation takes p from this node's frame into its parent's; the
    // recursion repeats that up to the world. The order matters twice: another one gives a
    // different point under uneven scale, and even an equivalent formula may round differently and
    // fail the exact comparisons.
    p = n.local_rotation() * (p * n.local_scale()) + n.local_position();
    return n.parent() ? walk_point(*n.parent(), p) : p;
}
vec3 walk_position(const Node& n) { return n.parent() ? walk_point(*n.parent(), n.local_position()) : n.local_position(); }
quat walk_rotation(const Node& n) {
    // Normalises after each product, from the root down, but returns a root's rotation untouched.
    // Normalising just once at the end could differ in the last bits.
    return n.parent() ? glm::normalize(walk_rotation(*n.parent()) * n.local_rotation()) : n.local_rotation();
}
// Multiplies the scales component by component and leaves out the rotations between them, so under
// a turned child with an unevenly scaled parent it is only an approximation of the true world
// scale.
vec3 walk_scale(const Node& n) { return n.parent() ? walk_scale(*n.parent()) * n.local_scale() : n.local_scale(); }
mat4 walk_matrix(const Node& n) {
    mat4 local = glm::translate(mat4(1.0f), n.local_position()) * glm::mat4_cast(n.local_rotation()) *
                 glm::scale(mat4(1.0f), n.local_scale());
    return n.parent() ? walk_matrix(*n.parent()) * local : local;
}

constexpr vec3 kPoint{0.4f, -0.2f, 1.3f}; // a point in a node's own frame

// A chain root, arm, hand, tip, with other standing apart as a second tree. Members are
// initialised in the order they are declared, so the engine must come before the scene and each
// parent before its child. The order in all matters too: the version test picks nodes by index.
struct Tree {
    Engine engine;
    Scene scene{engine, "nodes"};
    Node& root = scene.create_object("Root").node();
    Node& arm = scene.create_object("Arm", &root).node();
    Node& hand = scene.create_object("Hand", &arm).node();
    Node& tip = scene.create_object("Tip", &hand).node();
    Node& other = scene.create_object("Other").node();
    Node* all[5] = {&root, &arm, &hand, &tip, &other};

    Tree() {
        root.set_local_position({1, 2, 3});
        root.set_local_euler({10, 20, 30});
        arm.set_local_position({0, 1.5f, 0});
        // Uneven on purpose: with the hand turned 45 degrees below it, mixing up the order of
        // scale and rotation changes the result.
        arm.set_local_scale({2, 1, 0.5f});
        hand.set_local_euler({0, 45, 0});
        hand.set_local_position({0.3f, 0, 1});
        tip.set_local_position({0, 0, 0.7f});
        other.set_local_position({-4, 0, 0});
    }
    // Asks for world values so that they are cached, and uses the same kPoint as the later check,
    // so a remembered point that has gone stale would be caught. The casts to void only discard
    // the results.
    void read_all() const {
        for (const Node* n : all)
            (void)n->position(), (void)n->rotation(), (void)n->world_matrix(), (void)n->transform_point(kPoint);
    }
};

TEST(Node, CachedWorldPosesEqualAFreshWalkAfterEveryChange) {
    using Change = std::function<void(Tree&)>;
    // The changes run in this order on one tree and add up. Once the tip hangs under other, for
    // example, later changes to the hand no longer reach it.
    const std::pair<const char*, Change> changes[] = {
        {"root moved", [](Tree& t) { t.root.set_local_position({5, -1, 2}); }},
        {"arm turned", [](Tree& t) { t.arm.rotate({0, 0, 15}); }},
        {"arm scaled", [](Tree& t) { t.arm.set_local_scale({1, 3, 1}); }},
        {"hand placed in the world", [](Tree& t) { t.hand.set_pose({2, 2, 2}, euler({0, 90, 0})); }},
        {"hand moved along its axes", [](Tree& t) { t.hand.translate({0, 0, 1}); }},
        {"tip under another parent", [](Tree& t) { t.tip.set_parent(&t.other); }},
        {"hand let go", [](Tree& t) { t.hand.set_parent(nullptr, false); }},
        {"root looks away", [](Tree& t) { t.root.look_at({10, 0, 10}); }},
        {"arm's object gone", [](Tree& t) { t.arm.detach_all(); }},
    };
    Tree t;
    for (const auto& [what, change] : changes) {
        // Without this read a node might have nothing cached, and a change that forgets to
        // invalidate a descendant would go unnoticed.
        t.read_all(); // every pose cached before the change
        change(t);
        for (const Node* n : t.all) {
            // These compare floats with no tolerance, so the cached path must do the same
            // arithmetic in the same order as the walk.
            EXPECT_EQ(n->position(), walk_position(*n)) << what << ": " << n->object().name();
            EXPECT_EQ(n->rotation(), walk_rotation(*n)) << what << ": " << n->object().name();
            EXPECT_EQ(n->lossy_scale(), walk_scale(*n)) << what << ": " << n->object().name();
            EXPECT_EQ(n->world_matrix(), walk_matrix(*n)) << what << ": " << n->object().name();
            EXPECT_EQ(n->transform_point(kPoint), walk_point(*n, kPoint)) << what << ": " << n->object().name();
        }
    }
}

TEST(Node, PoseVersionMovesWithTheNodeOrAnAncestorOnly) {
    Tree t;
    t.read_all();
    const auto versions = [&t] {
        std::vector<std::uint64_t> v;
        for (const Node* n : t.all) v.push_back(n->pose_version());
        return v;
    };
    const auto before = versions();
    t.read_all();
    EXPECT_EQ(versions(), before) << "reading moves nothing";
    t.arm.set_local_position({0, 2, 0});
    const auto after = versions();
    EXPECT_EQ(after[0], before[0]) << "the root stays";
    // Indices 1 to 3 are arm, hand and tip. The local values of hand and tip did not change, so
    // their versions must reflect the arm's move.
    for (int i = 1; i <= 3; ++i) EXPECT_NE(after[i], before[i]) << t.all[i]->object().name() << " moved with the arm";
    EXPECT_EQ(after[4], before[4]) << "a node of another tree stays";
}

} // namespace
