#pragma once
// The colours of each sky look (linear RGB): the gradient drawn behind the scene, the sun disc,
// and how the look tints the sun light, the ambient light and the fog, so the whole picture
// changes with the sky.
#include "engine/core/Math.h"
#include "engine/render/Material.h"

namespace engine::gl {

struct SkyPalette {
    vec3 zenith;        ///< straight up
    vec3 horizon;       ///< at the horizon (also the fog colour)
    vec3 ground;        ///< below the horizon
    vec3 sun_disc;      ///< the disc and its glow
    float sun_size;     ///< angular radius of the disc, radians
    float clouds;       ///< cloud cover, 0..1
    vec3 sun_tint;      ///< multiplies the sun light's colour
    vec3 ambient_up;    ///< ambient from above (times the scene's ambient)
    vec3 ambient_down;  ///< ambient from below
};

const SkyPalette& sky_palette(SkyLook look);

/// sRGB colour component to linear.
vec3 to_linear(vec3 srgb);
/// A linear colour as the shaders put it on screen: filmic tone map, then gamma 2.
vec3 display_color(vec3 linear);

} // namespace engine::gl
