#pragma once
// Phase 1 of a scene load: objects with their names, tags, active flags, transforms, listed
// components and children, prefab placements with their overrides. Field values, shorthand keys
// and references wait for phase 2 (see SceneBuild.h).
#include <nlohmann/json.hpp>

#include "engine/scene/SceneBuild.h"

namespace engine {

/// Creates the objects of `list` (a scene's "objects" or an object's "children") under `parent`.
/// `base` is where relative references of the enclosing file start (nullptr: the scene top).
bool read_objects(SceneBuild& build, const nlohmann::json& list, Node* parent, Node* base, const Where& where);

/// Creates one object (or places a prefab); `prefab_root` makes it the base of its own
/// references. Returns nullptr after recording an error.
SceneObject* read_object(SceneBuild& build, const nlohmann::json& object, Node* parent, Node* base,
                         const Where& where, bool prefab_root);

/// Reads the object's "name": a non-empty text without '/'.
bool read_name(SceneBuild& build, const nlohmann::json& object, const Where& where, std::string& out);

/// Applies every key of an object entry to `object`: tag, active and transform, then its listed
/// components and children, and queues its shorthand keys.
bool apply_object_keys(SceneBuild& build, SceneObject& object, const nlohmann::json& values, Node* base,
                       const Where& where);

/// Applies "tag", "active", "position", "rotation" and "scale" of `values` to `object`.
bool read_basics(SceneBuild& build, SceneObject& object, const nlohmann::json& values, const Where& where);

/// Queues the field values of a component for phase 2.
void queue_fields(SceneBuild& build, SceneObject& object, Component* component, const TypeInfo& type,
                  const nlohmann::json& values, Node* base, const Where& where);

/// The registered type `name`, or nullptr after recording "unknown component type".
const TypeInfo* find_type(SceneBuild& build, const std::string& name, const Where& where);

} // namespace engine
