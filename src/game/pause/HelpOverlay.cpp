/*
 * Finds the help that belongs to the part of the scene in play and couples its visibility to the
 * engine's pause. The key opens it through update while playing and closes it through
 * paused_update while paused. shown_ marks a pause as made here: without it, paused_update and
 * hide leave the pause state alone.
 */
#include "game/pause/HelpOverlay.h"

#include "engine/input/Input.h"
#include "engine/runtime/Engine.h"

namespace game::pause {

engine::SceneObject* HelpOverlay::current() const {
    for (const auto& o : overlays) {
        engine::SceneObject* help = o.get();
        // A help with no parent counts as in play.
        const engine::Node* parent = help ? help->node().parent() : nullptr;
        if (help && (!parent || parent->object().active())) return help;
    }
    return nullptr;
}

void HelpOverlay::show(engine::SceneObject& help) {
    help.set_active(true);
    shown_ = &help;
    engine().set_paused(true);
}

void HelpOverlay::hide() {
    if (engine::SceneObject* help = current()) help->set_active(false);
    if (shown_) engine().set_paused(false);
    shown_ = nullptr;
}

void HelpOverlay::Toggle() {
    engine::SceneObject* help = current();
    // With no help in play, Toggle falls through to hide.
    if (help && !help->active_self()) show(*help);
    else hide();
}

void HelpOverlay::update() {
    if (input().pressed(key)) Toggle();
}

void HelpOverlay::paused_update() {
    const engine::SceneObject* help = shown_.get();
    if (!help) return; // paused by the pause menu: its keys are its own
    if (!help->active_self() || input().pressed(key) || input().pressed(engine::KeyCode::Escape)) hide();
}

void HelpOverlay::describe(engine::TypeBuilder<HelpOverlay>& t) {
    t.field("key", &HelpOverlay::key);
    t.field("overlays", &HelpOverlay::overlays);
    t.op("Toggle", &HelpOverlay::Toggle);
}

} // namespace game::pause
