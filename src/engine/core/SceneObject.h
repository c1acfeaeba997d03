#pragma once
// An entity of the loaded scene: name, tag, active flag, node and components.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Node.h"

namespace engine {

class Component;
class Scene;

class SceneObject : public Tracked {
public:
    SceneObject(Scene& scene, std::string name, std::uint64_t id);
    ~SceneObject();

    const std::string& name() const { return name_; }
    void set_name(std::string n) { name_ = std::move(n); }
    const std::string& tag() const { return tag_; }
    void set_tag(std::string t) { tag_ = std::move(t); }
    bool compare_tag(std::string_view t) const { return tag_ == t; }

    /// The object's own flag.
    bool active_self() const { return active_; }
    /// Active itself and every ancestor active: only such objects run, draw and collide.
    bool active() const;
    void set_active(bool on);

    Node& node() { return node_; }
    const Node& node() const { return node_; }
    Scene& scene() const { return *scene_; }
    /// Creation order within the scene; stable, never reused.
    std::uint64_t id() const { return id_; }
    /// Full path from the scene top ("Root/Child").
    std::string path() const;
    bool pending_destroy() const { return pending_destroy_; }

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    template <class T> T* get_component() const;
    template <class T> T* get_component_in_children(bool include_inactive = false) const;
    template <class T> T* get_component_in_parent() const;
    template <class T> void get_components_in_children(std::vector<T*>& out, bool include_inactive = false) const;
    /// Adds a component; its start runs before its first update.
    template <class T, class... Args> T& add_component(Args&&... args);
    Component& add_component(std::unique_ptr<Component> c);
    /// Makes room for `more` components added later (run-time parts added in play take no heap).
    void reserve_components(std::size_t more) { components_.reserve(components_.size() + more); }

private:
    friend class Scene;

    Scene* scene_;
    std::string name_;
    std::string tag_ = "Untagged";
    std::uint64_t id_;
    std::size_t slot_ = 0; // index in the scene's object list
    bool active_ = true;
    bool pending_destroy_ = false;
    Node node_;
    std::vector<std::unique_ptr<Component>> components_;
};

} // namespace engine

#include "engine/core/Component.h"

namespace engine {

template <class T> T* SceneObject::get_component() const {
    for (auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get()); t && !c->pending_destroy()) return t;
    return nullptr;
}

template <class T> T* SceneObject::get_component_in_children(bool include_inactive) const {
    if (!include_inactive && !active()) return nullptr;
    if (T* t = get_component<T>()) return t;
    for (Node* child : node_.children())
        if (T* t = child->object().get_component_in_children<T>(include_inactive)) return t;
    return nullptr;
}

template <class T> void SceneObject::get_components_in_children(std::vector<T*>& out, bool include_inactive) const {
    if (!include_inactive && !active()) return;
    for (auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get()); t && !c->pending_destroy()) out.push_back(t);
    for (Node* child : node_.children()) child->object().get_components_in_children<T>(out, include_inactive);
}

template <class T> T* SceneObject::get_component_in_parent() const {
    for (const Node* n = &node_; n; n = n->parent())
        if (T* t = n->object().get_component<T>()) return t;
    return nullptr;
}

template <class T, class... Args> T& SceneObject::add_component(Args&&... args) {
    return static_cast<T&>(add_component(std::make_unique<T>(std::forward<Args>(args)...)));
}

} // namespace engine
