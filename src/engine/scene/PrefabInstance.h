#pragma once
// Placing a prefab in a scene file:
//   {"prefab": "crane_truck", "name": "Crane2", "position": [4, 0, 0],
//    "overrides": {"Boom/Head": {"active": false, "components": {"Lamp": {"on": true}}}}}
// The prefab's root is built from content/prefabs/crane_truck.json; then the placement's own keys
// apply on top of it (name, tag, active and transform replace the prefab's; components, children
// and shorthand keys add to it); then each override changes the object at its path below the root
// ("." is the root): active, tag, position, rotation, scale, and field values of the first
// component of each named type. References written in the prefab file are relative to the
// placed root; those in the placement and its overrides are read like the rest of the file
// that holds the placement.
#include <nlohmann/json.hpp>

#include "engine/scene/SceneBuild.h"

namespace engine {

/// Places the prefab named by object["prefab"] under `parent`; nullptr after recording an error.
SceneObject* place_prefab(SceneBuild& build, const nlohmann::json& object, Node* parent, Node* base,
                          const Where& where, bool prefab_root);

} // namespace engine
