#pragma once
// Scene files (content/scenes/NAME.json) and prefab files (content/prefabs/NAME.json).
//
//   {"name": "yard",
//    "settings": {"sky": "day"},                       // optional, read by the layers
//    "objects": [
//      {"name": "Crane", "tag": "Player", "active": true,
//       "position": [0, 0, 5], "rotation": [0, 90, 0], "scale": [1, 1, 1],
//       "components": [{"type": "CraneController", "speed": 3, "hook": "@Crane/Hook:Hook"}],
//       "collider": {...},                             // a layer's shorthand key
//       "children": [{"name": "Hook", "components": [{"type": "Hook", "enabled": false}]}]},
//      {"prefab": "crane_truck", "name": "Crane2", "position": [8, 0, 0],
//       "overrides": {"Boom/Head": {"active": false, "components": {"Lamp": {"on": true}}}}}]}
//
// An object needs "name"; every other key is optional. A component entry is
// {"type": "TypeName", "field": value, ...}: its field values sit next to "type" ("type" itself is
// the only name a field cannot have; "enabled" sets the component's enabled flag unless the type
// has a field of that name). Any other object key belongs to a layer (Registry::add_shorthand);
// an unknown key is an error. A prefab file holds one object in the same form (its root); see
// PrefabInstance.h for placements and overrides. References: "@Path/To/Object" (object or node),
// "@Path:TypeName" (component), "@Path:TypeName.operation" (bindings); in a prefab file they are
// relative to the placed root ("@." is the root, "@/Path" starts at the scene top).
//
// Loading creates every object and component first, then reads every field value, so a reference
// finds any object of the scene, active or not; then it checks that required references are set.
// No component hook runs before the whole scene has loaded. A bad file gives one error naming the
// file, the JSON path and the reason, and no scene.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/runtime/Engine.h"
#include "engine/scene/ContentDir.h"

namespace engine {

/// Builds scene `name` from content/scenes/NAME.json; nullptr with `error` when it cannot.
std::unique_ptr<Scene> load_scene_by_name(Engine& engine, const ContentDir& content, std::string_view name,
                                          std::string& error);

/// Builds the scene in `file` (anywhere); its prefabs come from `content`.
std::unique_ptr<Scene> load_scene_file(Engine& engine, const ContentDir& content, const std::filesystem::path& file,
                                       std::string& error);

/// Builds a scene from JSON text (tests, tools); `label` stands for the file name in errors.
std::unique_ptr<Scene> load_scene_text(Engine& engine, const ContentDir& content, std::string_view text,
                                       std::string& error, const std::string& label = "<inline scene>");

/// The Engine's scene factory: scenes by name from `content`.
Engine::SceneFactory content_scene_factory(ContentDir content);

} // namespace engine
