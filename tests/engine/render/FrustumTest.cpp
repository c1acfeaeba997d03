/*
 * Checks the sphere test of a frustum built from a camera's projection times its view, with
 * spheres in front of, behind and around it.
 */
#include <gtest/gtest.h>

#include "engine/core/Node.h"
#include "engine/render/Camera.h"
#include "engine/render/Frustum.h"
#include "engine/render/RenderTestScene.h"

namespace {

TEST(Frustum, SeesWhatIsAheadAndLeavesOutWhatIsBehindOrAside) {
    render_test::RenderScene s;
    auto& cam = s.add<engine::Camera>("Cam");
    cam.fieldOfView = 60.0f;
    cam.farClipPlane = 100.0f;
    cam.node().set_position({0, 2, 0});
    engine::Frustum f(cam.projection_matrix(16.0f / 9.0f) * cam.view_matrix());
    struct Case { engine::vec3 centre; float radius; bool seen; const char* what; };
    // The last two rows have centres out of view. At z = -0.5 a radius of 1 still reaches z = 0.5,
    // ahead of the camera, and the radius of 12 carries the other across the left plane.
    const Case cases[] = {
        {{0, 2, 10}, 1, true, "straight ahead"},
        {{0, 2, -10}, 1, false, "behind"},
        {{60, 2, 10}, 1, false, "far to the right"},
        {{-60, 2, 10}, 1, false, "far to the left"},
        {{0, 60, 10}, 1, false, "high above"},
        {{0, 2, 150}, 1, false, "beyond the far plane"},
        {{0, 2, -0.5f}, 1, true, "around the camera"},
        {{-18, 2, 10}, 12, true, "mostly outside, an edge in view"},
    };
    for (const Case& c : cases) EXPECT_EQ(f.sees(c.centre, c.radius), c.seen) << c.what;
}

} // namespace
