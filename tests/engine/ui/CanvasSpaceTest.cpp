#include <gtest/gtest.h>

#include "engine/ui/CanvasSpace.h"
#include "engine/ui/UiCanvas.h"

using namespace engine;

namespace {

struct WindowCase {
    glm::ivec2 window;
    vec2 window_px;
    vec2 canvas;
};

// The canvas keeps its shape: it is scaled by the smaller of the two ratios and centred, so a
// wide window gets bands left and right, a tall one above and below.
const WindowCase kCases[] = {
    {{1280, 720}, {0, 720}, {0, 0}},          // bottom-left corner, y flipped
    {{1280, 720}, {1280, 0}, {1280, 720}},    // top-right corner
    {{2560, 1440}, {1280, 720}, {640, 360}},  // twice the size: centre
    {{2560, 1440}, {200, 1240}, {100, 100}},
    {{1920, 720}, {320, 720}, {0, 0}},        // wide: 320 px band on each side
    {{1920, 720}, {0, 360}, {-320, 360}},     // in the band: outside the canvas
    {{1280, 1000}, {0, 860}, {0, 0}},         // tall: 140 px band top and bottom
    {{640, 720}, {320, 360}, {640, 360}},     // narrow: half scale, centred vertically
    {{640, 720}, {0, 540}, {0, 0}},
};

TEST(CanvasSpace, WindowPixelsMapToCanvasUnits) {
    for (const auto& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.window.x << "x" << c.window.y << " at " << c.window_px.x << ","
                                        << c.window_px.y);
        vec2 got = UiCanvas::window_to_canvas(c.window_px, c.window);
        EXPECT_NEAR(got.x, c.canvas.x, 1e-3f);
        EXPECT_NEAR(got.y, c.canvas.y, 1e-3f);
        vec2 back = CanvasView::fit(c.window).to_window(got);
        EXPECT_NEAR(back.x, c.window_px.x, 1e-3f);
        EXPECT_NEAR(back.y, c.window_px.y, 1e-3f);
    }
}

TEST(CanvasSpace, MinimisedWindowGivesFiniteCoordinates) {
    vec2 got = UiCanvas::window_to_canvas({10, 10}, {0, 0});
    EXPECT_TRUE(std::isfinite(got.x) && std::isfinite(got.y));
}

} // namespace
