/*
 * Registers a light's fields with the type builder and picks the scene's sun by scanning its
 * lights.
 */
#include "engine/render/Light.h"

#include "engine/core/Scene.h"

namespace engine {

void Light::describe(TypeBuilder<Light>& t) {
    t.field("lightType", &Light::type); // "type" names the component in scene files
    t.field("color", &Light::color);
    t.field("intensity", &Light::intensity);
    t.field("range", &Light::range);
    t.field("spotAngle", &Light::spotAngle);
    t.field("shadows", &Light::shadows);
}

Light* Light::sun(const Scene& scene) {
    Light* best = nullptr;
    // The strict comparison keeps the first of equally bright lights: with intensities 1, 3, 3 the
    // second one is returned.
    for (Light* l : scene.components_of<Light>())
        if (l->type == LightType::Directional && l->lit() && (!best || l->intensity > best->intensity)) best = l;
    return best;
}

} // namespace engine
