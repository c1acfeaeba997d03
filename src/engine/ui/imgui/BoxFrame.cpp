/*
 * Maps three corners of a box to window pixels and keeps the two edges leaving the bottom-left
 * one, from which size, turn and emptiness are worked out.
 */
#include "engine/ui/imgui/BoxFrame.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/CanvasRect.h"
#include "engine/ui/CanvasSpace.h"

namespace engine {
namespace {
ImVec2 to_im(vec2 p) { return {p.x, p.y}; }
float length(ImVec2 a) { return std::sqrt(a.x * a.x + a.y * a.y); }
} // namespace

BoxFrame BoxFrame::of(const CanvasRect& rect, const Node& node, const CanvasView& view) {
    vec2 o = view.to_window(rect.point(node, {0, 0}));
    vec2 x = view.to_window(rect.point(node, {1, 0}));
    vec2 y = view.to_window(rect.point(node, {0, 1}));
    return {to_im(o), to_im(x - o), to_im(y - o)};
}

float BoxFrame::short_side() const { return std::min(length(u), length(v)); }

float BoxFrame::screen_angle() const { return std::atan2(u.y, u.x); }

bool BoxFrame::empty() const {
    // Parallelogram area from the cross product: u (10, 0) and v (0, -5) give -50, hence the
    // absolute value.
    float area = std::fabs(u.x * v.y - u.y * v.x);
    return !(area > 1e-6f); // also catches NaN
}

} // namespace engine
