#pragma once
// The lights of one frame: the sun, and the point and spot lights nearest the camera that can
// reach what it sees (at most shaders::kMaxLights), packed for the surface shader.
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/gl/ShaderProgram.h"
#include "engine/render/gl/Shaders.h"

namespace engine {
class Scene;
class Light;
}

namespace engine::gl {

struct FrameLights {
    const Light* sun = nullptr;
    vec3 to_sun{0.3f, 0.8f, -0.5f};  ///< unit vector towards the sun (a default when there is none)
    vec3 sun_color{0.0f};            ///< linear colour times intensity
    std::vector<vec4> position;      ///< xyz, range
    std::vector<vec4> color;         ///< linear colour times intensity, type (1 point, 2 spot)
    std::vector<vec4> direction;     ///< shining direction, cosine of the half cone

    /// Gathers the lights of `scene` for a camera at `eye` looking along `forward`.
    void gather(const Scene& scene, vec3 eye, vec3 forward);
    /// Sets the light uniforms of the surface program (in use).
    void apply(ShaderProgram& program) const;
};

} // namespace engine::gl
