#pragma once
// A light: the directional sun, or a point or spot lamp (headlights, indicator lamps). Lights
// shine along the node's +z; the brightest enabled directional light is the sun and casts the
// shadows at quality 2.
#include <utility>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/scene/Registry.h"

namespace engine {

class Scene;

enum class LightType { Directional, Point, Spot };

template <> struct EnumNames<LightType> {
    static constexpr std::pair<LightType, const char*> names[] = {
        {LightType::Directional, "directional"}, {LightType::Point, "point"}, {LightType::Spot, "spot"}};
};

class Light : public Component {
public:
    LightType type = LightType::Point; ///< how it shines (scene files: "lightType")
    Color color;                       ///< light colour (sRGB)
    float intensity = 1.0f;            ///< brightness factor
    float range = 10.0f;               ///< reach of point and spot lights, world units
    float spotAngle = 30.0f;           ///< full cone angle of a spot light, degrees
    bool shadows = true;               ///< whether the sun casts shadows (quality 2)

    static void describe(TypeBuilder<Light>& t);

    /// Whether it lights anything now: enabled, on an active object, with some brightness.
    bool lit() const { return active_and_enabled() && intensity > 0.0f; }
    /// The brightest lit directional light of `scene`; nullptr when there is none.
    static Light* sun(const Scene& scene);
};

} // namespace engine
