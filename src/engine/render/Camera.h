#pragma once
// A point of view. Of the enabled cameras on active objects the one with the highest depth
// renders (the first made wins a tie); disabling it hands the picture to the next at once.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/scene/Registry.h"

namespace engine {

class Scene;

class Camera : public Component {
public:
    float fieldOfView = 60.0f;    ///< vertical field of view, degrees
    float nearClipPlane = 0.3f;   ///< nearest drawn distance, world units
    float farClipPlane = 1000.0f; ///< farthest drawn distance, world units
    float depth = 0.0f;           ///< the enabled camera with the highest depth renders

    static void describe(TypeBuilder<Camera>& t);

    /// The camera that renders `scene` now; nullptr when none is enabled on an active object.
    static Camera* current(const Scene& scene);

    /// World to view (left-handed: +z ahead of the camera).
    mat4 view_matrix() const;
    /// View to clip for a picture `aspect` = width / height (depth -1..1).
    mat4 projection_matrix(float aspect) const;
};

} // namespace engine
