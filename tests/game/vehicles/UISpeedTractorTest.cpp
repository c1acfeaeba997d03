#include "game/vehicles/UISpeedTractor.h"

#include <gtest/gtest.h>

#include <memory>

#include "common/Harness.h"
#include "engine/core/Scene.h"

namespace {

using engine::vec3;
using game::vehicles::UISpeedTractor;

// The needle's angle about the screen's z axis, in (-180, 180].
float needle_angle(const engine::Node& n) { return engine::delta_angle(0.0f, n.euler_angles().z); }

// A dial on a tilted canvas holder: the needle must stand upright whatever its parent's tilt.
struct Dial {
    testing_support::Harness h;
    engine::Node* needle = nullptr;

    Dial() {
        auto s = std::make_unique<engine::Scene>(h.engine(), "dial");
        auto& holder = s->create_object("Dial");
        holder.node().set_rotation(engine::euler(20, -35, 10));
        auto& n = s->create_object("Needle", &holder.node());
        n.add_component<UISpeedTractor>();
        needle = &n.node();
        h.engine().set_scene(std::move(s));
        h.step();
    }
};

TEST(UISpeedTractor, NeedleAngleFollowsTheSpeedOverTheRange) {
    Dial d;
    struct Case { float speed, min, max, angle; } cases[] = {
        {0.0f, 0, 29, 117.7f},  {14.5f, 0, 29, 17.2f}, {29.0f, 0, 29, -83.3f},
        {80.0f, 0, 29, -83.3f}, {-3.0f, 0, 29, 117.7f},
        {5.0f, 7, 7, 117.7f},   {9.0f, 7, 7, 117.7f}, // an empty range rests at the bottom
    };
    for (const Case& c : cases) {
        UISpeedTractor::ShowSpeed(c.speed, c.min, c.max);
        EXPECT_NEAR(needle_angle(*d.needle), c.angle, 1e-3f) << "speed " << c.speed;
        // Any tilt of the needle about x and y is removed.
        vec3 e = d.needle->euler_angles();
        EXPECT_NEAR(engine::delta_angle(0.0f, e.x), 0.0f, 1e-3f);
        EXPECT_NEAR(engine::delta_angle(0.0f, e.y), 0.0f, 1e-3f);
    }
}

TEST(UISpeedTractor, TheNeedleThatStartedLastIsTurned) {
    Dial d;
    engine::quat first0 = d.needle->rotation();
    auto& second = d.h.scene().create_object("SecondNeedle");
    second.add_component<UISpeedTractor>();
    d.h.step();
    UISpeedTractor::ShowSpeed(29, 0, 29);
    EXPECT_NEAR(needle_angle(second.node()), -83.3f, 1e-3f);
    EXPECT_EQ(d.needle->rotation(), first0) << "the older needle is no longer turned";
}

TEST(UISpeedTractor, ANeedleDestroyedWithItsSceneIsForgotten) {
    {
        Dial d;
        UISpeedTractor::ShowSpeed(14.5f, 0, 29);
    } // the needle dies with its scene
    UISpeedTractor::ShowSpeed(20, 0, 29); // nothing to turn, and nothing freed is touched

    testing_support::Harness h;
    auto s = std::make_unique<engine::Scene>(h.engine(), "no dial");
    auto& idle = s->create_object("NotANeedle");
    h.engine().set_scene(std::move(s));
    h.step();
    UISpeedTractor::ShowSpeed(29, 0, 29);
    EXPECT_NEAR(needle_angle(idle.node()), 0.0f, 1e-6f);
}

TEST(UISpeedTractor, ADestroyedNeedleInARunningSceneIsForgotten) {
    Dial d;
    d.h.scene().destroy(d.needle->object());
    d.h.step();
    UISpeedTractor::ShowSpeed(29, 0, 29); // must not touch the destroyed needle
    SUCCEED();
}

} // namespace
