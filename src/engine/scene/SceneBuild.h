#pragma once
// The state of one scene load, shared by its phases (inside the scene loader only):
//   1. objects, their transforms and their listed components are created (ObjectReader);
//   2. shorthand keys run, then every component's field values are read, so references find
//      objects and components anywhere in the scene, active or not (ComponentFields);
//   3. required references are checked.
// The first error stops the load; it names the file, the JSON path and the reason.
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/JsonText.h"
#include "engine/scene/LoadContext.h"
#include "engine/scene/PrefabLibrary.h"
#include "engine/scene/Registry.h"

namespace engine {

class Scene;

/// Where a value sits: the file, the JSON path inside it and the prefab placements that led there.
struct Where {
    std::string file;
    std::string path;    ///< "objects[3].components[1]"; empty at the top of the file
    std::string context; ///< "in prefab \"crane\" placed at yard.json: objects[2]"; empty in the scene file

    Where at(std::string_view key) const;
    Where at(std::size_t index) const;
    /// "file: path: reason (context)".
    std::string message(std::string_view reason) const;
};

/// Field values to read into a component once every object exists.
struct FieldTask {
    SceneObject* object = nullptr;  ///< the object whose component gets the values
    Component* component = nullptr; ///< nullptr: the first component of `type` on `object` (overrides)
    const TypeInfo* type = nullptr;
    const nlohmann::json* values = nullptr; ///< an object of field values
    Node* base = nullptr;                   ///< relative references start here
    Where where;                            ///< of `values`
};

/// A layer's object-level key ("collider") to apply once every object exists.
struct ShorthandTask {
    SceneObject* object = nullptr;              ///< the object the key was written on
    const Registry::Shorthand* apply = nullptr; ///< the layer's reader of the key
    const nlohmann::json* value = nullptr;      ///< the key's value
    Node* base = nullptr;                       ///< relative references start here
    Where where;                                ///< of `value`
};

/// Objects one load may create; more means a prefab placed many times over in nested prefabs.
inline constexpr std::size_t kMaxSceneObjects = 100000;
/// Prefabs inside prefabs, at most this deep.
inline constexpr std::size_t kMaxPrefabNesting = 16;

struct SceneBuild {
    SceneBuild(Scene& s, const Registry& r, const ContentDir& content) : scene(s), registry(r), prefabs(content) {}

    Scene& scene;                          ///< the scene being built
    const Registry& registry;              ///< component types and shorthand keys
    PrefabLibrary prefabs;                 ///< prefab files read so far
    std::vector<FieldTask> fields;         ///< phase 2, in the order written
    std::vector<ShorthandTask> shorthands; ///< phase 2, before the fields
    std::map<const Component*, Where> origins; ///< where each listed component was written
    std::vector<std::string> prefab_chain;     ///< prefabs being placed, outermost first
    std::size_t objects = 0;                   ///< objects created so far
    Where top;                                 ///< the scene file itself
    std::string error;                         ///< the first error; empty while all is well

    /// Records the first error; always returns false.
    bool fail(const Where& where, std::string_view reason);
    /// What a field or shorthand reader needs to resolve references written at `where`.
    LoadContext context(Node* base, const Where& where) const {
        return {scene, registry, base, where.file, &prefabs.content()};
    }
};

} // namespace engine
