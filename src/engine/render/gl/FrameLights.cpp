/*
 * Collects a scene's lights for a frame and hands each draw those that matter to it. gather()
 * fills three parallel lists in which one index means one lamp, reaching() turns a bounding sphere
 * into a bit mask over those indices, and apply() copies the masked lamps into the shader's slots.
 * A mask holds only until the next gather(), which rebuilds the lists.
 */
#include "engine/render/gl/FrameLights.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/type_ptr.hpp>

#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/render/Light.h"
#include "engine/render/gl/SkyPalette.h"

namespace engine::gl {
namespace {

vec3 radiance(const Light& l) { return to_linear(vec3(l.color.r, l.color.g, l.color.b)) * std::max(l.intensity, 0.0f); }

/// Whether a light of `range` at `p` can reach anything in front of the camera.
bool reaches_view(vec3 p, float range, vec3 eye, vec3 forward) { return glm::dot(p - eye, forward) > -range; }

} // namespace

void FrameLights::gather(const Scene& scene, vec3 eye, vec3 forward) {
    position.clear(), color.clear(), direction.clear();
    sun = Light::sun(scene);
    sun_color = sun ? radiance(*sun) : vec3(0.0f);
    // Without a sun the last direction stays, and the zero sun_color keeps it from adding light.
    if (sun) to_sun = -sun->node().forward();
    auto& lamps = lamps_;
    lamps.clear();
    for (const Light* l : scene.components_of<Light>())
        if (l->type != LightType::Directional && l->lit() && l->range > 0.0f &&
            reaches_view(l->node().position(), l->range, eye, forward))
            lamps.emplace_back(glm::distance(l->node().position(), eye) - l->range, l);
    // The key is distance minus range: a lamp 30 away with range 25 (key 5) comes before one 12
    // away with range 4 (key 8). A negative key means the camera is within the lamp's range.
    std::sort(lamps.begin(), lamps.end(), [](auto& a, auto& b) { return a.first < b.first; });
    lamps.resize(std::min<std::size_t>(lamps.size(), shaders::kMaxLights));
    for (auto& [order, l] : lamps) {
        bool spot = l->type == LightType::Spot;
        position.emplace_back(l->node().position(), l->range);
        color.emplace_back(radiance(*l), spot ? 2.0f : 1.0f);
        // The clamp keeps the half angle between 0.5 and 89.5 degrees, so the cosine stays above
        // zero.
        float half = glm::radians(std::clamp(l->spotAngle, 1.0f, 179.0f) * 0.5f);
        direction.emplace_back(l->node().forward(), std::cos(half));
    }
}

void FrameLights::apply_sun(ShaderProgram& p, vec3 sun_tint) const {
    p.set("u_sun_dir", to_sun);
    p.set("u_sun_color", sun_color * sun_tint);
}

bool FrameLights::reaches(std::size_t i, vec3 centre, float radius) const {
    vec3 to_centre = centre - vec3(position[i]);
    float reach = position[i].w + radius, d = glm::length(to_centre);
    if (d >= reach) return false;
    // 1.5 splits the types stored as 1 and 2. Returning for d <= radius also keeps radius / d
    // below 1 for the asin further down.
    if (color[i].w < 1.5f || d <= radius) return true; // a point light, or the sphere holds the lamp
    // A spot: the sphere must overlap the cone (its angular radius seen from the lamp added).
    float half_cone = std::acos(std::clamp(direction[i].w, -1.0f, 1.0f));
    float off_axis = std::acos(std::clamp(glm::dot(to_centre / d, vec3(direction[i])), -1.0f, 1.0f));
    // A sphere of radius 1 at distance 2 spans 30 degrees to each side, so a 30 degree half cone
    // touches it until its centre is 60 degrees off the axis.
    return off_axis - std::asin(radius / d) < half_cone;
}

std::uint32_t FrameLights::reaching(vec3 centre, float radius) const {
    std::uint32_t lamps = 0;
    for (std::size_t i = 0; i < position.size(); ++i)
        if (reaches(i, centre, radius)) lamps |= 1u << i;
    return lamps;
}

// `slots` may not exceed kMaxLights, the size of the arrays filled here. Lamps are taken in list
// order, so when the set is larger than the slots, those with the highest keys are left out.
void FrameLights::apply(ShaderProgram& p, std::uint32_t lamps, int slots) {
    if (slots <= 0) return;
    std::size_t n = 0;
    for (std::size_t i = 0; i < position.size() && n < static_cast<std::size_t>(slots); ++i) {
        if (!(lamps & (1u << i))) continue;
        near_position_[n] = position[i];
        near_color_[n] = color[i];
        near_direction_[n++] = direction[i];
    }
    for (; n < static_cast<std::size_t>(slots); ++n) {
        near_position_[n] = vec4(0.0f, 0.0f, 0.0f, 1.0f); // a dark point lamp lights nothing
        near_color_[n] = vec4(0.0f, 0.0f, 0.0f, 1.0f);
        near_direction_[n] = vec4(0.0f, 0.0f, 1.0f, 0.0f);
    }
    glUniform4fv(p.location("u_light_pos"), slots, glm::value_ptr(near_position_[0]));
    glUniform4fv(p.location("u_light_color"), slots, glm::value_ptr(near_color_[0]));
    glUniform4fv(p.location("u_light_dir"), slots, glm::value_ptr(near_direction_[0]));
}

} // namespace engine::gl
