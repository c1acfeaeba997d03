#pragma once
// What a field reader needs to turn "@Path" and "@Path:Type" into live objects: the scene, the
// registry, and the node that relative paths start from (a prefab instance's root).
//   scene file:  "@Crane/Boom"        from the scene top
//   prefab file: "@Boom/Head"         from the prefab instance root; "@." is the root itself;
//                "@/Crane/Boom"       from the scene top
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

namespace engine {

class Scene;
class SceneObject;
class Node;
class Component;
class Registry;
class ContentDir;

struct LoadContext {
    Scene& scene;
    const Registry& registry;
    Node* base = nullptr;   ///< relative paths start here; nullptr: the scene top
    std::string file;       ///< for error messages
    const ContentDir* content = nullptr; ///< the content folder (models); nullptr: the default one

    bool resolve_object(const nlohmann::json& j, SceneObject*& out, std::string& err) const;
    /// `accepts` says whether a component fits the field's type.
    bool resolve_component(const nlohmann::json& j, Component*& out,
                           const std::function<bool(Component*)>& accepts, std::string& err) const;

    /// The reference text that names an object or component, for dumps; null when empty.
    static nlohmann::json describe(const SceneObject* o);
    static nlohmann::json describe(const Component* c);
};

} // namespace engine
