/*
 * Keeps a running count from the volume's enter and exit events and rewrites the label after each
 * change.
 */
#include "game/machines/MaterialCounter.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Text.h"

namespace game::machines {

void MaterialCounter::start() { show(); }

void MaterialCounter::on_trigger_enter(engine::Collider& other) {
    if (!other.object().compare_tag(countedTag)) return;
    ++inside;
    show();
}

void MaterialCounter::on_trigger_exit(engine::Collider& other) {
    // An exit at zero is ignored, so a piece leaving without a counted entry cannot push the count
    // below 0. The label is left as it was.
    if (!other.object().compare_tag(countedTag) || inside == 0) return;
    --inside;
    show();
}

void MaterialCounter::show() {
    if (engine::Text* text = label.get()) text->text = caption + " " + std::to_string(inside);
}

void MaterialCounter::describe(engine::TypeBuilder<MaterialCounter>& t) {
    t.field("countedTag", &MaterialCounter::countedTag);
    t.field("caption", &MaterialCounter::caption);
    t.field("label", &MaterialCounter::label);
    t.hidden("inside", &MaterialCounter::inside);
}

} // namespace game::machines
