/*
 * Finds what a point touches in two steps: a walk in paint order picks the topmost object that
 * takes hits, then a climb through its parents picks the button or input field that receives it.
 */
#include "engine/ui/CanvasHit.h"

#include "engine/ui/Button.h"
#include "engine/ui/DrawOrder.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"

namespace engine {
namespace {

bool takes_hit(const SceneObject& object, vec2 canvas) {
    const Image* image = object.get_component<Image>();
    if (image && image->enabled() && image->raycastTarget && image->rect().contains(object.node(), canvas))
        return true;
    const InputField* field = object.get_component<InputField>();
    return field && field->enabled() && field->rect().contains(object.node(), canvas);
}

// The hit bubbles up from the target to the first enabled button or input field.
void find_receiver(CanvasHit& hit) {
    for (const Node* n = &hit.target->node(); n; n = n->parent()) {
        Button* button = n->object().get_component<Button>();
        // Only enabled is checked, so a non-interactable button still takes the hit and shields
        // whatever is above it in the hierarchy.
        if (button && button->enabled()) { hit.button = button; return; }
        InputField* field = n->object().get_component<InputField>();
        if (field && field->enabled()) { hit.field = field; return; }
    }
}

} // namespace

CanvasHit hit_test(const Scene& scene, vec2 canvas) {
    CanvasHit hit;
    for_each_in_draw_order(scene, [&](SceneObject& object) {
        // Later objects paint on top, so each hit overwrites the one before.
        if (takes_hit(object, canvas)) hit.target = &object;
    });
    if (hit.target) find_receiver(hit);
    return hit;
}

} // namespace engine
