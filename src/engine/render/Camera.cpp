/*
 * Chooses the camera that renders a scene and derives its view matrix from its node's pose and its
 * projection matrix from its own fields, computing both afresh on each call.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

#include "engine/core/Node.h"
#include "engine/core/Scene.h"

namespace engine {

void Camera::describe(TypeBuilder<Camera>& t) {
    t.field("fieldOfView", &Camera::fieldOfView);
    t.field("nearClipPlane", &Camera::nearClipPlane);
    t.field("farClipPlane", &Camera::farClipPlane);
    t.field("depth", &Camera::depth);
}

Camera* Camera::current(const Scene& scene) {
    Camera* best = nullptr;
    for (Camera* c : scene.components_of<Camera>())
        if (c->enabled() && (!best || c->depth > best->depth)) best = c;
    return best;
}

mat4 Camera::view_matrix() const {
    const Node& n = node();
    vec3 eye = n.position();
    return glm::lookAtLH(eye, eye + n.forward(), n.up());
}

mat4 Camera::projection_matrix(float aspect) const {
    // Scene values may be nonsense; keep the matrix finite whatever they are.
    float fov = std::clamp(fieldOfView, 1.0f, 179.0f);
    // The near plane is settled first because the far plane is held just beyond it: near 0.3 with
    // far 0.1 gives far 0.3003, so the depth range never has zero width.
    float near_plane = std::max(nearClipPlane, 0.001f);
    float far_plane = std::max(farClipPlane, near_plane * 1.001f);
    return glm::perspectiveLH_NO(glm::radians(fov), std::max(aspect, 1e-4f), near_plane, far_plane);
}

} // namespace engine
