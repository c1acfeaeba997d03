#pragma once
// Where a camera may stand so that nothing solid of the world stands between it and what it looks
// at: a follow camera that would end up behind a wall, inside a building or under the ground is
// pulled in along its line of sight to just short of the first piece of static scenery on it.
// Bodies (the vehicle followed, its trailers, loads, kinematic machine parts) never push it.
#include "engine/core/Math.h"

namespace engine {

class Scene;

/// Least gap kept between a pulled-in camera and the surface that stopped it, world units: more
/// than the cameras' near plane, so the surface is not cut open.
inline constexpr float kClearViewMargin = 0.5f;

/// `wanted` when the line from `target` to it is clear of static scenery (or the scene has no
/// physics); otherwise the point on that line `margin` short of the first surface, but never
/// behind `target`.
vec3 clear_view(Scene& scene, vec3 target, vec3 wanted, float margin = kClearViewMargin);

} // namespace engine
