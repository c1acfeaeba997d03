#include "engine/render/Frustum.h"

namespace engine {

Frustum::Frustum(const mat4& m) {
    auto row = [&](int i) { return vec4(m[0][i], m[1][i], m[2][i], m[3][i]); };
    // Each clip-space bound -w <= x, y, z <= w, as a plane in world space.
    for (int axis = 0; axis < 3; ++axis) {
        planes_[static_cast<std::size_t>(axis * 2)] = row(3) + row(axis);
        planes_[static_cast<std::size_t>(axis * 2 + 1)] = row(3) - row(axis);
    }
    for (vec4& p : planes_) p /= glm::length(vec3(p));
}

bool Frustum::sees(vec3 c, float radius) const {
    for (const vec4& p : planes_)
        if (glm::dot(vec3(p), c) + p.w < -radius) return false;
    return true;
}

} // namespace engine
