/*
 * Ties a named object to its node and components, and tells the scene when its active flag or its
 * component list changes.
 */
#include "engine/core/SceneObject.h"

#include "engine/core/Scene.h"

namespace engine {

SceneObject::SceneObject(Scene& scene, std::string name, std::uint64_t id)
    : scene_(&scene), name_(std::move(name)), id_(id), node_(*this) {}

SceneObject::~SceneObject() { node_.detach_all(); }

bool SceneObject::active() const {
    // One inactive ancestor makes the whole branch below it inactive.
    for (const Node* n = &node_; n; n = n->parent())
        if (!n->object().active_) return false;
    return true;
}

void SceneObject::set_active(bool on) {
    if (on == active_) return;
    active_ = on;
    scene_->object_active_changed(*this);
}

std::string SceneObject::path() const {
    std::string p = name_;
    for (const Node* n = node_.parent(); n; n = n->parent()) p = n->object().name() + "/" + p;
    return p;
}

Component& SceneObject::add_component(std::unique_ptr<Component> c) {
    Component& ref = *c;
    // Set before registering, which may run on_create() at once and reads the owner.
    c->object_ = this;
    components_.push_back(std::move(c));
    scene_->register_component(ref);
    return ref;
}

} // namespace engine
