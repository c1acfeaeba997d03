#pragma once
// One vertex of a drawn mesh, as the GPU takes it: the primitives' and the models' alike.
#include "engine/core/Math.h"

namespace engine {

struct MeshVertex {
    vec3 position;           ///< model units
    vec3 normal;             ///< unit length
    vec2 uv;                 ///< texture coordinates
    float occlusion = 1.0f;  ///< share of the sky's light that reaches it, 0..1 (baked)
};

} // namespace engine
