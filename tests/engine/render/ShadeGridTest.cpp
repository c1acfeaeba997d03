/*
 * Checks the grid that tells whether a receiver may lie in some caster's shadow. Casters are added
 * as circles on a map running from 0 to 1, and touches() then asks whether a receiver's circle
 * reaches a marked cell. The tests go from plain distances to the map's borders and to values that
 * are not numbers.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/render/ShadeGrid.h"

namespace {

using engine::ShadeGrid;
using engine::vec2;

TEST(ShadeGrid, AReceiverIsShadedOnlyNearACaster) {
    ShadeGrid g;
    g.add({0.5f, 0.5f}, 0.02f);
    struct Case { vec2 centre; float radius; bool touches; const char* what; };
    // The second case is 0.03 away, less than the radii's 0.02 + 0.02; the third is 0.2 away, more
    // than 0.02 + 0.05.
    const Case cases[] = {
        {{0.5f, 0.5f}, 0.001f, true, "under the caster"},
        {{0.53f, 0.5f}, 0.02f, true, "overlapping its edge"},
        {{0.7f, 0.5f}, 0.05f, false, "beside it"},
        {{0.5f, 0.2f}, 0.05f, false, "below it in the map"},
        {{0.2f, 0.5f}, 0.4f, true, "a large receiver reaching it"},
        {{1.5f, 0.5f}, 0.1f, false, "outside the map"},
    };
    for (const Case& c : cases) EXPECT_EQ(g.touches(c.centre, c.radius), c.touches) << c.what;
    g.clear();
    EXPECT_FALSE(g.touches({0.5f, 0.5f}, 0.5f)) << "cleared";
}

TEST(ShadeGrid, CastersAtTheMapsEdgesAndBeyondItMarkOnlyWhatIsInside) {
    ShadeGrid g;
    g.add({-0.5f, 0.5f}, 0.1f); // wholly outside: marks nothing
    EXPECT_FALSE(g.touches({0.0f, 0.5f}, 0.01f));
    g.add({1.0f, 1.0f}, 0.01f); // on the far corner: its last cell
    EXPECT_TRUE(g.touches({0.999f, 0.999f}, 0.001f));
    g.add({0.5f, 0.5f}, 10.0f); // larger than the map: every cell
    EXPECT_TRUE(g.touches({0.01f, 0.01f}, 0.001f));
    EXPECT_TRUE(g.touches({0.99f, 0.01f}, 0.001f));
}

TEST(ShadeGrid, NotANumberMarksAndTouchesNothing) {
    ShadeGrid g;
    float nan = std::numeric_limits<float>::quiet_NaN();
    g.add({nan, 0.5f}, 0.1f);
    g.add({0.5f, 0.5f}, nan);
    EXPECT_FALSE(g.touches({0.5f, 0.5f}, 0.5f));
    // With a sound caster marked, only the receiver's own NaN can make the answer false.
    g.add({0.5f, 0.5f}, 0.1f);
    EXPECT_FALSE(g.touches({nan, nan}, 0.1f));
}

} // namespace
