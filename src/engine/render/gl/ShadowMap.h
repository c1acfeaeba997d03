#pragma once
// The sun's shadow map: a depth texture seen from the sun, covering a square of the world
// around the point the camera looks at, snapped to whole texels so shadows do not crawl.
#include "engine/core/Math.h"
#include "engine/render/ShadeGrid.h"
#include "engine/render/gl/Gl.h"

namespace engine::gl {

class ShadowMap {
public:
    static constexpr int kSize = 1024;          ///< texels per side (6 cm each)
    static constexpr float kHalfExtent = 32.0f; ///< half the covered square, world units
    static constexpr float kTexel = 2.0f * kHalfExtent / kSize; ///< side of a texel, world units

    ShadowMap() = default;
    ~ShadowMap();
    ShadowMap(const ShadowMap&) = delete;
    ShadowMap& operator=(const ShadowMap&) = delete;

    /// Allocates the map's texture when it has none (needs a current GL context); the map is
    /// made only when a frame first draws shadows.
    void create();
    /// Frees the texture (shadows switched off); the next create() makes it again.
    void release();
    /// Places the map around `focus` for a sun shining along `-to_sun` (forgetting the casters);
    /// returns the light's view-projection.
    mat4 place(vec3 focus, vec3 to_sun);
    /// Whether a sphere at `centre` of `radius` (world units) reaches into the covered square
    /// (as placed last): only then can it cast a shadow.
    bool covers(vec3 centre, float radius) const;
    /// Notes a caster drawn into the map: a sphere at `centre` of `radius`, world units.
    void add_caster(vec3 centre, float radius);
    /// Whether anything within a sphere at `centre` of `radius` (world units) may lie in the
    /// shade of a caster noted since the map was placed.
    bool may_shade(vec3 centre, float radius) const;
    /// Binds the map for drawing depth into it (clears it).
    void begin() const;
    GLuint texture() const { return texture_; }
    /// World to shadow-map coordinates in [0, 1] (xy texel, z depth).
    const mat4& lookup() const { return lookup_; }

private:
    /// Map position (xy) of a world point.
    vec2 in_map(vec3 p) const { return vec2(lookup_ * vec4(p, 1.0f)); }
    static float in_map(float radius) { return radius / (2.0f * kHalfExtent); }

    GLuint fbo_ = 0, texture_ = 0;
    mat4 lookup_{1.0f};
    ShadeGrid casters_;
};

} // namespace engine::gl
