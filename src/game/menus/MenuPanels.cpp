/*
 * Switches panels on request, and works out each frame from the wide panels' own state whether the
 * home pieces show. Nothing has to report a panel opened or closed by other means.
 */
#include "game/menus/MenuPanels.h"

#include "engine/core/SceneObject.h"
#include "game/progress/LevelSelect.h"

namespace game::menus {

void MenuPanels::start() {
    const progress::LevelSelect* levels = levelSelect.get();
    if (levels && levels->past_last_level()) open(levelsPanel.get());
}

bool MenuPanels::wide_open() const {
    for (const auto& p : wide)
        if (const auto* o = p.get(); o && o->active_self()) return true;
    return false;
}

void MenuPanels::late_update() {
    const bool shown = !wide_open();
    // Only pieces whose state differs are switched, so a frame without a change makes no
    // set_active calls.
    for (const auto& p : home)
        if (auto* o = p.get(); o && o->active_self() != shown) o->set_active(shown);
}

// The requested panel is skipped while the others are hidden, so reopening it does not switch it
// off and on. Null hides them all.
void MenuPanels::open(engine::SceneObject* panel) {
    for (const auto& p : panels)
        if (auto* o = p.get(); o && o != panel) o->set_active(false);
    if (panel) panel->set_active(true);
}

void MenuPanels::close(engine::SceneObject* panel) {
    if (panel) panel->set_active(false);
}

void MenuPanels::describe(engine::TypeBuilder<MenuPanels>& t) {
    t.field("panels", &MenuPanels::panels);
    t.field("levelSelect", &MenuPanels::levelSelect);
    t.field("levelsPanel", &MenuPanels::levelsPanel);
    t.field("wide", &MenuPanels::wide);
    t.field("home", &MenuPanels::home);
    t.op("open", &MenuPanels::open);
    t.op("close", &MenuPanels::close);
    t.op("close_all", &MenuPanels::close_all);
}

} // namespace game::menus
