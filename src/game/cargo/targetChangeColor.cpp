/*
 * Recolours a marker's renderers as "Cargo" colliders enter and leave its trigger volume. Both
 * trigger handlers and the public ChangeColor go through paint, which makes sure a renderer has a
 * material to itself before changing the colour.
 */
#include "game/cargo/targetChangeColor.h"

#include <memory>

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"

namespace game::cargo {

engine::Weak<targetChangeColor> targetChangeColor::Instance;

void targetChangeColor::on_create() { Instance = this; }

void targetChangeColor::on_trigger_enter(engine::Collider& other) {
    if (other.object().compare_tag("Cargo")) paint(finishColor);
}

void targetChangeColor::on_trigger_exit(engine::Collider& other) {
    if (other.object().compare_tag("Cargo")) paint(baseColor);
}

void targetChangeColor::ChangeColor() { paint(baseColor); }

// Copies a material only while something else holds it too, so a renderer's first paint may make
// the copy and later ones recolour it in place. Entries whose renderer is gone are skipped.
void targetChangeColor::paint(engine::Color c) {
    for (auto& r : _rend) {
        engine::Renderer* renderer = r.get();
        if (!renderer) continue;
        // Its own material: a marker sharing a material with other objects colours only itself.
        if (renderer->shared_material().use_count() != 1)
            renderer->set_material(std::make_shared<engine::Material>(renderer->material()));
        renderer->material().color = c;
    }
}

void targetChangeColor::describe(engine::TypeBuilder<targetChangeColor>& t) {
    t.field("_rend", &targetChangeColor::_rend);
    t.hidden("baseColor", &targetChangeColor::baseColor);
    t.hidden("finishColor", &targetChangeColor::finishColor);
    t.op("ChangeColor", &targetChangeColor::ChangeColor);
}

} // namespace game::cargo
