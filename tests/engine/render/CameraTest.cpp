/*
 * Checks which camera a scene renders with and what its projection does to points. The tests start
 * from a scene with two cameras, Cab one step in depth above Main, and ask Camera::current after
 * each change, with no frame step in between, so the choice has to follow the flags at once. The
 * projection tests use Main alone.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Node.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTestScene.h"

using engine::Camera;

namespace {

struct Cameras : render_test::RenderScene {
    Camera& main = add<Camera>("Main");
    Camera& cab = add<Camera>("Cab");
    Cameras() { cab.depth = 1; }
};

TEST(Camera, HighestDepthRendersAndHandsOverAtOnce) {
    Cameras c;
    EXPECT_EQ(Camera::current(c.scene()), &c.cab);
    c.cab.set_enabled(false);
    EXPECT_EQ(Camera::current(c.scene()), &c.main);
    c.cab.set_enabled(true);
    EXPECT_EQ(Camera::current(c.scene()), &c.cab);
    c.cab.object().set_active(false);
    EXPECT_EQ(Camera::current(c.scene()), &c.main);
    c.main.set_enabled(false);
    EXPECT_EQ(Camera::current(c.scene()), nullptr);
}

TEST(Camera, TieGoesToTheFirstMadeAndADestroyedCameraIsGoneAfterTheFrame) {
    Cameras c;
    // Brings Cab level with Main, which keeps its default depth.
    c.cab.depth = 0;
    EXPECT_EQ(Camera::current(c.scene()), &c.main);
    c.scene().destroy(c.main.object());
    EXPECT_EQ(Camera::current(c.scene()), &c.cab); // pending destroy no longer renders
    // The step lets the pending destroy finish; the answer has to be the same before and after it.
    c.h.step();
    EXPECT_EQ(Camera::current(c.scene()), &c.cab);
}

TEST(Camera, ProjectionIsLeftHandedWithXRightAndYUp) {
    Cameras c;
    c.main.node().set_position({0, 0, -10});
    engine::mat4 vp = c.main.projection_matrix(16.0f / 9.0f) * c.main.view_matrix();
    // Dividing by w turns clip coordinates into screen-relative ones. The camera stands at z =
    // -10, so the origin is 10 units ahead and z = 50 is 60 ahead.
    auto ndc = [&](engine::vec3 p) { engine::vec4 q = vp * engine::vec4(p, 1); return engine::vec3(q) / q.w; };
    engine::vec3 ahead = ndc({0, 0, 0}), right = ndc({1, 0, 0}), up = ndc({0, 1, 0}), far_ahead = ndc({0, 0, 50});
    EXPECT_NEAR(ahead.x, 0.0f, 1e-5f);
    EXPECT_GT(right.x, 0.0f);
    EXPECT_GT(up.y, 0.0f);
    EXPECT_GT(far_ahead.z, ahead.z); // further away is deeper
    EXPECT_LT(ahead.z, 1.0f);
}

TEST(Camera, NonsenseClipValuesStillGiveAFiniteProjection) {
    Cameras c;
    c.main.nearClipPlane = 0.0f;
    c.main.farClipPlane = -5.0f;
    c.main.fieldOfView = 0.0f;
    // A zero aspect ratio or field of view puts a zero divisor into the usual perspective formula,
    // and the result would be infinite or NaN.
    engine::mat4 p = c.main.projection_matrix(0.0f);
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) EXPECT_TRUE(std::isfinite(p[i][j]));
}

} // namespace
