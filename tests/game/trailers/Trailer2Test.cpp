/*
 * Drives the three covers of a box trailer by key and compares their local rotations with ones
 * computed from the start pose. Each test builds its own scene, in which a press flips the targets
 * and the frames after it close the gap a fraction at a time. A check of a final pose therefore
 * has to let the covers settle first. Expected poses are the start rotation times a turn, in that
 * order, which puts the turn in the cover's own frame.
 */
#include "game/trailers/Trailer2.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "common/Harness.h"
#include "engine/core/Scene.h"

namespace {

using engine::KeyCode;
using engine::quat;
using engine::vec3;
using game::trailers::Trailer2;

constexpr KeyCode kCoverKey = KeyCode::O;

// A box trailer whose covers start turned, so that a turn about the wrong frame shows.
struct BoxTrailer {
    testing_support::Harness h;
    Trailer2* covers = nullptr;
    engine::Node* left = nullptr;
    engine::Node* right = nullptr;
    engine::Node* back = nullptr;
    quat left0 = engine::euler(0, 90, 0), right0 = engine::euler(0, -90, 10), back0 = engine::euler(20, 180, 0);

    BoxTrailer() {
        auto s = std::make_unique<engine::Scene>(h.engine(), "box");
        auto& keys = s->create_object("Keys").add_component<game::KeyController>();
        keys.openTrailer = kCoverKey;
        auto& body = s->create_object("BoxTrailer");
        // The parent is turned too, so mixing up world and local rotation would show in the
        // checks, which read local rotations.
        body.node().set_rotation(engine::euler(0, 30, 0));
        left = &s->create_object("Left", &body.node()).node();
        right = &s->create_object("Right", &body.node()).node();
        back = &s->create_object("Back", &body.node()).node();
        left->set_local_rotation(left0);
        right->set_local_rotation(right0);
        back->set_local_rotation(back0);
        covers = &body.add_component<Trailer2>();
        covers->keyControllerScript = &keys;
        covers->cover0 = left;
        covers->cover1 = right;
        covers->cover2 = back;
        // Three different angles, so that a cover given another one's angle fails its check.
        covers->angelFB_coverLeft = 80;
        covers->angelFB_coverRight = 70;
        covers->angelFB_coverBack = 100;
        h.engine().set_scene(std::move(s));
        // One frame without a key press, so the covers are running in their start pose before a
        // test taps.
        h.step();
    }
    // At 1/60 s a frame each step closes 0.05 of the gap; after 600 steps 0.95^600 of it is left,
    // which is nothing measurable.
    void settle() { h.step(600); }
};

// A quaternion and its negative are the same rotation, so the dot product may be 1 or -1. The
// tolerance lets through about half a degree.
void expect_same_rotation(quat a, quat b) { EXPECT_NEAR(std::abs(glm::dot(a, b)), 1.0f, 1e-5f); }

TEST(Trailer2, OnePressSwingsEachCoverAboutItsOwnHinge) {
    BoxTrailer t;
    t.h.tap(kCoverKey);
    t.settle();
    expect_same_rotation(t.left->local_rotation(), t.left0 * engine::angle_axis(-80, {0, 0, 1}));
    expect_same_rotation(t.right->local_rotation(), t.right0 * engine::angle_axis(70, {0, 0, 1}));
    // Minus 100 degrees about -x is the same turn as plus 100 about x.
    expect_same_rotation(t.back->local_rotation(), t.back0 * engine::angle_axis(-100, {-1, 0, 0}));
}

TEST(Trailer2, TwoPressesBringEveryCoverBackToItsStart) {
    BoxTrailer t;
    t.h.tap(kCoverKey);
    // With the press frame that makes 21 steps, and 0.95^21 leaves about a third of the gap, so
    // the second press arrives in mid-swing.
    t.h.step(20); // half-way is enough: the targets, not the covers, turn
    t.h.tap(kCoverKey);
    t.settle();
    expect_same_rotation(t.left->local_rotation(), t.left0);
    expect_same_rotation(t.right->local_rotation(), t.right0);
    expect_same_rotation(t.back->local_rotation(), t.back0);

    t.h.tap(kCoverKey); // and the third press opens again
    t.settle();
    expect_same_rotation(t.left->local_rotation(), t.left0 * engine::angle_axis(-80, {0, 0, 1}));
}

TEST(Trailer2, CoversCloseThreeTimesTheFrameTimeOfTheGapPerFrame) {
    BoxTrailer t;
    quat target = t.left0 * engine::angle_axis(-80, {0, 0, 1});
    t.h.tap(kCoverKey); // the press frame already takes the first step
    expect_same_rotation(t.left->local_rotation(), engine::blend(t.left0, target, 3.0f / 60.0f));
    float first = engine::angle_between(t.left0, t.left->local_rotation());
    // A twentieth of the 80 degree gap is about 4 degrees, so the bounds catch a first step that
    // is missing or doubled.
    EXPECT_GT(first, 2.0f);
    EXPECT_LT(first, 6.0f);

    t.h.set_frame_time(1.0f / 3.0f); // factor 1: arrives in one frame
    t.h.step();
    expect_same_rotation(t.left->local_rotation(), target);
}

TEST(Trailer2, HeldKeyCountsOnce) {
    BoxTrailer t;
    // The key is not released in this test, so it counts as one press through settle() as well.
    t.h.hold(kCoverKey);
    t.h.step(100);
    t.settle();
    expect_same_rotation(t.left->local_rotation(), t.left0 * engine::angle_axis(-80, {0, 0, 1}));
}

TEST(Trailer2, DestroyedCoverIsLeftOutAndTheOthersStillSwing) {
    BoxTrailer t;
    t.h.scene().destroy(t.right->object());
    // Lets a frame pass with the cover gone before the key asks for a swing.
    t.h.step();
    t.h.tap(kCoverKey);
    t.settle();
    expect_same_rotation(t.left->local_rotation(), t.left0 * engine::angle_axis(-80, {0, 0, 1}));
}

} // namespace
