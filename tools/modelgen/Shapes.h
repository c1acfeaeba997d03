#pragma once
// Small solids the models are made of, on top of MeshBuilder: rods between two points, wheels,
// and the placing of a solid by position and rotation.
#include "ModelSource.h"

namespace modelgen {

/// Placement at `position` turned by Euler angles `degrees`.
mat4 at(vec3 position, vec3 degrees = vec3(0.0f));
/// A round rod of `radius` from `a` to `b` (with closed ends).
void rod(MeshBuilder& m, vec3 a, vec3 b, float radius, int segments = 10);
/// A wheel in the space of the cylinder primitive (radius 0.5, axis y from -1 to 1): tyre with
/// tread and shoulders, dished rim with nuts; `dual`: two tyres side by side.
void wheel(MeshBuilder& m, bool dual);
/// A row of `count` boxes of `size` from `first`, each `step` further.
void row(MeshBuilder& m, vec3 first, vec3 step, int count, vec3 size, float chamfer = 0.0f);

} // namespace modelgen
