#pragma once
// The box a piece of UI covers on the canvas: the smallest upright rectangle around every shown
// image and text of an object and its children, as placed, turned and scaled by their nodes. Used
// to lay a screen out so that nothing overlaps.
#include <optional>

#include "engine/core/Math.h"

namespace engine {

class SceneObject;

struct CanvasBox {
    vec2 min{0.0f}; ///< bottom-left corner, canvas units
    vec2 max{0.0f}; ///< top-right corner, canvas units

    /// Grows to take in `p`.
    void add(vec2 p);
    /// Whether the two boxes share more than an edge.
    bool overlaps(const CanvasBox& other) const;
};

/// What `object` and its active children show (enabled images and texts); nothing: no box. An
/// inactive object shows nothing.
std::optional<CanvasBox> canvas_bounds(const SceneObject& object);
/// What `object` itself shows, its children left out.
std::optional<CanvasBox> own_canvas_bounds(const SceneObject& object);

} // namespace engine
