#pragma once
// The sun's shadow map: a depth texture seen from the sun, covering a square of the world
// around the point the camera looks at. It moves in steps of whole metres (so shadows do not
// crawl, and so it stays put while the camera moves a little) and has two layers: the still
// layer holds the casters that stand still, drawn again only when the map steps or one of them
// moves; the frame layer is a copy of it with the moving casters drawn over it, made only on
// frames that have moving casters.
#include "engine/core/Math.h"
#include "engine/render/ShadeGrid.h"
#include "engine/render/gl/Gl.h"

namespace engine::gl {

class ShadowMap {
public:
    static constexpr int kSize = 1024;          ///< texels per side (6 cm each)
    static constexpr float kHalfExtent = 32.0f; ///< half the covered square, world units
    static constexpr float kTexel = 2.0f * kHalfExtent / kSize; ///< side of a texel, world units
    static constexpr float kStep = 4.0f; ///< the map's centre moves in steps of this, world units (whole texels)

    ShadowMap() = default;
    ~ShadowMap();
    ShadowMap(const ShadowMap&) = delete;
    ShadowMap& operator=(const ShadowMap&) = delete;

    /// Allocates the layers when there are none (needs a current GL context); the map is made
    /// only when a frame first draws shadows.
    void create();
    /// Frees the layers (shadows switched off); the next create() makes them again.
    void release();
    /// Places the map around `focus` (snapped to kStep) for a sun shining along `-to_sun`;
    /// true when that differs from the last placement, so the still layer must be drawn again.
    bool place(vec3 focus, vec3 to_sun);
    /// The light's view-projection of the placement.
    const mat4& view_projection() const { return view_projection_; }
    /// Whether a sphere at `centre` of `radius` (world units) reaches into the covered square
    /// (as placed last): only then can it cast a shadow.
    bool covers(vec3 centre, float radius) const;
    /// Binds the still layer for drawing depth into it, cleared, and forgets its casters.
    void begin_still();
    /// Binds the frame layer for drawing depth into it, as a copy of the still layer and its
    /// casters; receivers then read it this frame.
    void begin_moving();
    /// Receivers read the still layer alone this frame (no moving casters).
    void use_still() { moving_ = false; }
    /// Notes a caster drawn into the layer bound: a sphere at `centre` of `radius`, world units.
    void add_caster(vec3 centre, float radius);
    /// Whether anything within a sphere at `centre` of `radius` (world units) may lie in the
    /// shade of a caster of the layer receivers read.
    bool may_shade(vec3 centre, float radius) const;
    /// The layer receivers read.
    GLuint texture() const { return moving_ ? frame_.texture : still_.texture; }
    /// World to shadow-map coordinates in [0, 1] (xy texel, z depth).
    const mat4& lookup() const { return lookup_; }

private:
    struct Layer {
        GLuint fbo = 0, texture = 0;
        ShadeGrid casters;
        void create();
        void release();
    };
    /// Map position (xy) of a world point.
    vec2 in_map(vec3 p) const { return vec2(lookup_ * vec4(p, 1.0f)); }
    static float in_map(float radius) { return radius / (2.0f * kHalfExtent); }
    const Layer& read() const { return moving_ ? frame_ : still_; }
    static void bind(const Layer& layer);

    Layer still_, frame_;
    bool moving_ = false;
    vec3 placed_focus_{0.0f}, placed_sun_{0.0f};
    bool placed_ = false;
    mat4 view_projection_{1.0f}, lookup_{1.0f};
};

} // namespace engine::gl
