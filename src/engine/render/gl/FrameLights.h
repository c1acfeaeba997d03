#pragma once
// The lights of one frame: the sun, and the point and spot lights nearest the camera that can
// reach what it sees (at most shaders::kMaxLights, so a set of them fits a 32-bit mask),
// packed for the surface shader.
#include <array>
#include <cstdint>
#include <utility>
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
    /// Sets the sun's uniforms of the surface program (in use), its colour times `sun_tint`.
    void apply_sun(ShaderProgram& program, vec3 sun_tint) const;
    /// The lamps (bit i: lamp i of the lists above) that reach a sphere at `centre` of
    /// `radius`, so each pixel of a draw only works through lamps that can light it.
    std::uint32_t reaching(vec3 centre, float radius) const;
    /// Sets the lamp uniforms of `program` (in use, `slots` lamp slots) to the lamps of the set
    /// `lamps`, the slots beyond them dark.
    void apply(ShaderProgram& program, std::uint32_t lamps, int slots);

private:
    /// Whether lamp `i` can light anything in the sphere.
    bool reaches(std::size_t i, vec3 centre, float radius) const;
    std::array<vec4, shaders::kMaxLights> near_position_{}, near_color_{}, near_direction_{};
    std::vector<std::pair<float, const Light*>> lamps_; // kept between frames: no allocation per frame
};

} // namespace engine::gl
