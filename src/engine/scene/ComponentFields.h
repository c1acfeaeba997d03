#pragma once
// Phases 2 and 3 of a scene load (see SceneBuild.h): shorthand keys, field values, then the check
// that every required reference is set.
#include "engine/scene/SceneBuild.h"

namespace engine {

/// Runs the layers' shorthand keys ("collider", "mesh", ...) in the order they were written.
bool run_shorthands(SceneBuild& build);

/// Reads every queued field value: listed components first, overrides after (so they win).
/// "enabled" sets the component's enabled flag unless its type has a field of that name.
bool read_fields(SceneBuild& build);

/// Every required reference of every component in the scene is set.
bool check_required(SceneBuild& build);

} // namespace engine
