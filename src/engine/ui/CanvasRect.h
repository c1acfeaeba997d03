#pragma once
// A UI element's box in its node's frame: `size` canvas units with the node's origin at `pivot`
// (fractions of the size, (0.5, 0.5) is the centre). The node places, turns and scales it.
#include <array>

#include "engine/core/Math.h"

namespace engine {

class Node;

struct CanvasRect {
    vec2 size{100.0f};     ///< width and height, canvas units
    vec2 pivot{0.5f};      ///< the node's origin within the box, fractions of the size

    /// Bottom-left corner in the node's frame, canvas units.
    vec2 min() const { return -pivot * size; }
    /// Top-right corner in the node's frame, canvas units.
    vec2 max() const { return (vec2(1.0f) - pivot) * size; }
    /// The point at `fraction` of the box (0..1 each, from the bottom-left), in canvas units.
    vec2 point(const Node& node, vec2 fraction) const;
    /// Corners in canvas units: bottom-left, bottom-right, top-right, top-left of the box.
    std::array<vec2, 4> corners(const Node& node) const;
    /// Whether `canvas` lies inside the box as placed by `node`; a box squashed flat by a zero
    /// scale contains nothing.
    bool contains(const Node& node, vec2 canvas) const;
};

} // namespace engine
