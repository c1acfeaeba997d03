#pragma once
// A UI element's box as it lands in the window: the window pixel of its bottom-left corner and
// the window-pixel vectors along its full width (u) and height (v). Shapes are described in box
// fractions (0..1 from the bottom-left, y up) and mapped through it, so turning, scaling and the
// canvas-to-window flip all come for free.
#include <imgui.h>

namespace engine {

class Node;
struct CanvasRect;
struct CanvasView;

struct BoxFrame {
    ImVec2 origin;  ///< window pixel of the box's bottom-left corner
    ImVec2 u;       ///< window pixels across the box's width
    ImVec2 v;       ///< window pixels up the box's height

    static BoxFrame of(const CanvasRect& rect, const Node& node, const CanvasView& view);

    /// Window pixel of the point at box fractions (fx, fy).
    ImVec2 at(float fx, float fy) const { return {origin.x + u.x * fx + v.x * fy, origin.y + u.y * fx + v.y * fy}; }
    ImVec2 at(ImVec2 f) const { return at(f.x, f.y); }
    /// Length of the shorter side, window pixels.
    float short_side() const;
    /// Turn of the box's width direction on screen, radians, clockwise in window pixels (y down).
    float screen_angle() const;
    /// Whether the box covers no pixels (a zero size or scale).
    bool empty() const;
};

} // namespace engine
