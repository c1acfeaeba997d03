/*
 * Converts between fractions of a box, its node's frame and the canvas. With size 100 and pivot
 * 0.5, fraction (1, 0) is local (50, -50) before the node places it.
 */
#include "engine/ui/CanvasRect.h"

#include "engine/core/Node.h"

namespace engine {

vec2 CanvasRect::point(const Node& node, vec2 fraction) const {
    vec2 local = min() + fraction * size;
    return vec2(node.transform_point(vec3(local, 0.0f)));
}

std::array<vec2, 4> CanvasRect::corners(const Node& node) const {
    return {point(node, {0, 0}), point(node, {1, 0}), point(node, {1, 1}), point(node, {0, 1})};
}

bool CanvasRect::contains(const Node& node, vec2 canvas) const {
    vec3 scale = node.lossy_scale();
    // A zero scale cannot be inverted, so this must precede the inverse transform.
    if (scale.x == 0.0f || scale.y == 0.0f) return false;
    vec2 local = vec2(node.inverse_transform_point(vec3(canvas, 0.0f)));
    vec2 lo = min(), hi = max();
    return local.x >= lo.x && local.x <= hi.x && local.y >= lo.y && local.y <= hi.y;
}

} // namespace engine
