#include "game/menus/MenuPanels.h"

#include "engine/core/SceneObject.h"
#include "game/progress/LevelSelect.h"

namespace game::menus {

void MenuPanels::start() {
    const progress::LevelSelect* levels = levelSelect.get();
    if (levels && levels->past_last_level()) open(levelsPanel.get());
}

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
    t.op("open", &MenuPanels::open);
    t.op("close", &MenuPanels::close);
    t.op("close_all", &MenuPanels::close_all);
}

} // namespace game::menus
