#pragma once
// The sun's shadow map: a depth texture seen from the sun, covering a square of the world
// around the point the camera looks at, snapped to whole texels so shadows do not crawl.
#include "engine/core/Math.h"
#include "engine/render/gl/Gl.h"

namespace engine::gl {

class ShadowMap {
public:
    static constexpr int kSize = 1536;          ///< texels per side
    static constexpr float kHalfExtent = 32.0f; ///< half the covered square, world units
    static constexpr float kTexel = 2.0f * kHalfExtent / kSize; ///< side of a texel, world units

    ShadowMap() = default;
    ~ShadowMap();
    ShadowMap(const ShadowMap&) = delete;
    ShadowMap& operator=(const ShadowMap&) = delete;

    void create();
    /// Places the map around `focus` for a sun shining along `-to_sun`; returns the light's view-projection.
    mat4 place(vec3 focus, vec3 to_sun);
    /// Whether a sphere at `centre` of `radius` (world units) reaches into the covered square
    /// (as placed last): only then can it cast or receive a shadow.
    bool covers(vec3 centre, float radius) const;
    /// Binds the map for drawing depth into it (clears it).
    void begin() const;
    GLuint texture() const { return texture_; }
    /// World to shadow-map coordinates in [0, 1] (xy texel, z depth).
    const mat4& lookup() const { return lookup_; }

private:
    GLuint fbo_ = 0, texture_ = 0;
    mat4 lookup_{1.0f};
};

} // namespace engine::gl
