/*
 * Fits the canvas to a window and maps points both ways, flipping y. A 1600 x 720 window gives
 * scale 1 and origin (160, 720), leaving bands of 160 pixels at the sides.
 */
#include "engine/ui/CanvasSpace.h"

#include <algorithm>

namespace engine {

CanvasView CanvasView::fit(glm::ivec2 window_size) {
    // The default view's scale of 1 keeps to_canvas from dividing by zero.
    if (window_size.x <= 0 || window_size.y <= 0) return {};
    CanvasView v;
    v.scale = std::min(window_size.x / kCanvasWidth, window_size.y / kCanvasHeight);
    // Centre the scaled canvas; its bottom-left corner sits below the top by its height.
    v.origin.x = (window_size.x - kCanvasWidth * v.scale) * 0.5f;
    v.origin.y = (window_size.y + kCanvasHeight * v.scale) * 0.5f;
    return v;
}

vec2 CanvasView::to_canvas(vec2 window_px) const {
    return {(window_px.x - origin.x) / scale, (origin.y - window_px.y) / scale};
}

vec2 CanvasView::to_window(vec2 canvas) const {
    return {origin.x + canvas.x * scale, origin.y - canvas.y * scale};
}

vec2 window_to_canvas(vec2 window_px, glm::ivec2 window_size) {
    return CanvasView::fit(window_size).to_canvas(window_px);
}

} // namespace engine
