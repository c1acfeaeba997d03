/*
 * Checks how a line answers to its callers, from its point list to its drawn width. The list is
 * first driven through its count and by index, inside and outside its range; then the width is
 * sampled along the line, and last the points are put into world space with the node's transform
 * applied or left out. Each test builds its own scene, so nothing carries over from one to the
 * next.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/RenderTestScene.h"

using engine::LineRenderer;
using engine::vec3;

namespace {

TEST(LineRenderer, PointsGrowShrinkAndSetByIndex) {
    render_test::RenderScene s;
    auto& line = s.add<LineRenderer>("Rope");
    line.set_position_count(3);
    EXPECT_EQ(line.position_count(), 3);
    EXPECT_EQ(line.get_position(2), vec3(0.0f));
    line.set_position(0, {1, 2, 3});
    line.set_position(2, {4, 5, 6});
    EXPECT_EQ(line.get_position(0), vec3(1, 2, 3));
    EXPECT_EQ(line.get_position(2), vec3(4, 5, 6));
    // Shrinking cuts from the end, so point 0 keeps its value; a negative count ends as an empty
    // list.
    line.set_position_count(1);
    EXPECT_EQ(line.positions, LineRenderer::Points{vec3(1, 2, 3)});
    line.set_position_count(-4);
    EXPECT_EQ(line.position_count(), 0);
}

TEST(LineRenderer, AnIndexOutsideTheListIsLoggedAndChangesNothing) {
    render_test::RenderScene s;
    auto& line = s.add<LineRenderer>("Rope");
    line.set_position_count(2);
    // Empties the log, so the three lines counted below are this test's own: two refused writes
    // and one refused read.
    engine::Log::take();
    line.set_position(2, {9, 9, 9});
    line.set_position(-1, {9, 9, 9});
    EXPECT_EQ(line.get_position(5), vec3(0.0f));
    EXPECT_EQ(line.positions, (LineRenderer::Points{vec3(0.0f), vec3(0.0f)}));
    auto lines = engine::Log::take();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_NE(lines[0].find("point 2 is outside its 2 points"), std::string::npos) << lines[0];
}

TEST(LineRenderer, WidthRunsFromStartToEndTimesTheMultiplier) {
    render_test::RenderScene s;
    auto& line = s.add<LineRenderer>("Rope");
    line.startWidth = 0.2f;
    line.endWidth = 0.1f;
    line.widthMultiplier = 2.0f;
    struct Case { float t, width; };
    // The ends are 0.2 * 2 = 0.4 and 0.1 * 2 = 0.2, so halfway gives 0.3. A t of -1 or 3 gives the
    // value of the nearer end.
    for (Case c : {Case{0.0f, 0.4f}, Case{0.5f, 0.3f}, Case{1.0f, 0.2f}, Case{-1.0f, 0.4f}, Case{3.0f, 0.2f}})
        EXPECT_FLOAT_EQ(line.width_at(c.t), c.width) << "t = " << c.t;
}

TEST(LineRenderer, LocalPointsFollowTheNode) {
    render_test::RenderScene s;
    auto& line = s.add<LineRenderer>("Sling");
    line.positions = {{0, 0, 1}, {0, -2, 0}};
    line.node().set_position({10, 5, 0});
    line.node().set_euler_angles({0, 90, 0}); // +z turns to +x
    std::vector<vec3> world{vec3(7.0f)}; // what it held before is replaced
    line.world_positions(world);
    EXPECT_EQ(world, (std::vector<vec3>{{0, 0, 1}, {0, -2, 0}})); // world space: as written
    line.useWorldSpace = false;
    line.world_positions(world);
    ASSERT_EQ(world.size(), 2u);
    // The quarter turn takes (0, 0, 1) to (1, 0, 0), and the node's place makes it (11, 5, 0). The
    // second point lies on the turning axis, so only the shift acts on it.
    EXPECT_NEAR(glm::distance(world[0], vec3(11, 5, 0)), 0.0f, 1e-5f);
    EXPECT_NEAR(glm::distance(world[1], vec3(10, 3, 0)), 0.0f, 1e-5f);
}

} // namespace
