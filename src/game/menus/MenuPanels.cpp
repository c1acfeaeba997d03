#include "game/menus/MenuPanels.h"

#include "engine/core/SceneObject.h"

namespace game::menus {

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
    t.op("open", &MenuPanels::open);
    t.op("close", &MenuPanels::close);
    t.op("close_all", &MenuPanels::close_all);
}

} // namespace game::menus
