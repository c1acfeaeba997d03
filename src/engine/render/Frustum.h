#pragma once
// The six planes of a view, for leaving out what the camera cannot see.
#include <array>

#include "engine/core/Math.h"

namespace engine {

class Frustum {
public:
    /// The planes of `view_projection` (clip depth -1..1), normals pointing inwards.
    explicit Frustum(const mat4& view_projection);
    /// Whether any of the sphere may be in view.
    bool sees(vec3 centre, float radius) const;

private:
    std::array<vec4, 6> planes_;
};

} // namespace engine
