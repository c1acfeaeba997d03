#pragma once
// The canvas's paint order: top objects in creation order, each followed by its children in
// order, so later siblings and children draw on top. Hit tests walk the same order and keep the
// last hit. Inactive objects (and everything under them) are skipped.
#include "engine/core/Scene.h"

namespace engine {

namespace detail {
template <class F> void visit_active_subtree(SceneObject& object, F& visit) {
    if (!object.active_self() || object.pending_destroy()) return;
    visit(object);
    for (Node* child : object.node().children()) visit_active_subtree(child->object(), visit);
}
} // namespace detail

/// Calls `visit(SceneObject&)` for every active object of `scene`, bottom of the paint order first.
template <class F> void for_each_in_draw_order(const Scene& scene, F&& visit) {
    for (const auto& object : scene.objects())
        if (!object->node().parent()) detail::visit_active_subtree(*object, visit);
}

} // namespace engine
