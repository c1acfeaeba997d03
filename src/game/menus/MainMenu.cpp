/*
 * Starts scene loads and watches for their end: if nothing is pending and this menu still updates,
 * the load did not replace it.
 */
#include "game/menus/MainMenu.h"

#include "engine/runtime/Engine.h"
#include "engine/core/SceneObject.h"

namespace game::menus {

void MainMenu::LoadLevel(std::string name) {
    if (auto* loading = Loading.get()) loading->set_active(true);
    engine().load_scene(name);
    // The pointer of the same name ended with the if above, so this sets the member that update()
    // tests.
    loading = true;
}

void MainMenu::update() {
    if (!loading || !engine().pending_load().empty()) return;
    loading = false;
    if (auto* indicator = Loading.get()) indicator->set_active(false);
}

void MainMenu::Exit() { engine().quit(); }

void MainMenu::describe(engine::TypeBuilder<MainMenu>& t) {
    t.field("Loading", &MainMenu::Loading);
    t.hidden("loading", &MainMenu::loading);
    t.op("LoadLevel", &MainMenu::LoadLevel);
    t.op("Exit", &MainMenu::Exit);
}

} // namespace game::menus
