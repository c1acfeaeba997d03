/*
 * Holds the fixed colours of each sky look and the conversions between display and linear colour.
 */
#include "engine/render/gl/SkyPalette.h"

#include <cmath>

namespace engine::gl {

// The palettes are function statics, so the returned reference stays valid; a value without its
// own case gets the clear sky.
const SkyPalette& sky_palette(SkyLook look) {
    static const SkyPalette clear{{0.05f, 0.2f, 0.62f}, {0.5f, 0.66f, 0.86f}, {0.30f, 0.32f, 0.30f},
                                  {1.0f, 0.95f, 0.85f}, 0.012f, 0.15f,
                                  {1.0f, 0.97f, 0.9f}, {0.55f, 0.68f, 0.95f}, {0.35f, 0.32f, 0.26f}};
    static const SkyPalette sunset{{0.10f, 0.09f, 0.30f}, {0.98f, 0.45f, 0.18f}, {0.22f, 0.14f, 0.12f},
                                   {1.0f, 0.55f, 0.25f}, 0.022f, 0.25f,
                                   {1.0f, 0.55f, 0.3f}, {0.55f, 0.42f, 0.6f}, {0.4f, 0.22f, 0.14f}};
    static const SkyPalette overcast{{0.42f, 0.45f, 0.5f}, {0.68f, 0.70f, 0.72f}, {0.30f, 0.30f, 0.30f},
                                     {0.8f, 0.8f, 0.8f}, 0.0f, 0.9f,
                                     {0.35f, 0.36f, 0.38f}, {0.85f, 0.88f, 0.92f}, {0.45f, 0.45f, 0.45f}};
    switch (look) {
    case SkyLook::Sunset: return sunset;
    case SkyLook::Overcast: return overcast;
    case SkyLook::Clear: break;
    }
    return clear;
}

vec3 to_linear(vec3 srgb) {
    vec3 out;
    for (int i = 0; i < 3; ++i) {
        float c = srgb[i];
        // Near black the curve is a straight line, above that a power: 0.5 gives (0.555 /
        // 1.055)^2.4, about 0.214.
        out[i] = c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
    }
    return out;
}

vec3 display_color(vec3 x) {
    // The curve levels off near 2.51 / 2.43, just above 1, hence the clamp. An input of 1 maps to
    // 2.54 / 3.16, about 0.80, and the root makes that 0.90.
    vec3 mapped = glm::clamp((x * (2.51f * x + 0.03f)) / (x * (2.43f * x + 0.59f) + 0.14f), 0.0f, 1.0f);
    return glm::sqrt(mapped);
}

} // namespace engine::gl
