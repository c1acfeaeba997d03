#pragma once
// The UI canvas's coordinate space: pixels of a 1280 x 720 reference screen, origin bottom-left,
// y up, scaled uniformly to the window and centred in it (bands at the sides or top and bottom
// when the window's shape differs).
#include <glm/vec2.hpp>

#include "engine/core/Math.h"

namespace engine {

inline constexpr float kCanvasWidth = 1280.0f;  ///< reference width, canvas units
inline constexpr float kCanvasHeight = 720.0f;  ///< reference height, canvas units

/// How the canvas sits in a window of a given size.
struct CanvasView {
    float scale = 1.0f;   ///< window pixels per canvas unit
    vec2 origin{0.0f};    ///< window pixel of the canvas's bottom-left corner (window y down)

    /// The view for a window of `window_size` pixels; a zero-sized window gives scale 1.
    static CanvasView fit(glm::ivec2 window_size);
    /// Window pixel (y down) to canvas units (y up).
    vec2 to_canvas(vec2 window_px) const;
    /// Canvas units (y up) to window pixel (y down).
    vec2 to_window(vec2 canvas) const;
};

/// Window pixel to canvas units for a window of `window_size` pixels.
vec2 window_to_canvas(vec2 window_px, glm::ivec2 window_size);

} // namespace engine
