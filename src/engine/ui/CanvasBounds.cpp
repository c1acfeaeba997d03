/*
 * Walks an object's subtree and grows one box over the placed corners of its enabled images and
 * texts. The box stays empty until the first corner is found, so a caller can tell nothing shown
 * from a box of zero size.
 */
#include "engine/ui/CanvasBounds.h"

#include <algorithm>

#include "engine/core/Node.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {

template <class Element> void add_shown(const SceneObject& object, std::optional<CanvasBox>& box) {
    const Element* e = object.get_component<Element>();
    if (!e || !e->enabled()) return;
    for (vec2 corner : e->rect().corners(object.node())) {
        // Starts at the first corner; starting from a default box would wrongly take in the canvas
        // origin.
        if (!box) box = CanvasBox{corner, corner};
        box->add(corner);
    }
}

void add_own(const SceneObject& object, std::optional<CanvasBox>& box) {
    add_shown<Image>(object, box);
    add_shown<Text>(object, box);
}

void add_subtree(const SceneObject& object, std::optional<CanvasBox>& box) {
    // Cuts off the whole branch below an inactive object.
    if (!object.active_self()) return;
    add_own(object, box);
    for (const Node* child : object.node().children()) add_subtree(child->object(), box);
}

} // namespace

void CanvasBox::add(vec2 p) {
    min = glm::min(min, p);
    max = glm::max(max, p);
}

bool CanvasBox::overlaps(const CanvasBox& other) const {
    // Strict comparisons let neighbours touch: spans 0 to 10 and 10 to 20 do not overlap.
    return min.x < other.max.x && other.min.x < max.x && min.y < other.max.y && other.min.y < max.y;
}

std::optional<CanvasBox> canvas_bounds(const SceneObject& object) {
    std::optional<CanvasBox> box;
    add_subtree(object, box);
    return box;
}

std::optional<CanvasBox> own_canvas_bounds(const SceneObject& object) {
    std::optional<CanvasBox> box;
    add_own(object, box);
    return box;
}

} // namespace engine
