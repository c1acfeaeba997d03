/*
 * Keeps the engine's pause and the menu panel in step, and restarts or leaves the scene by loading
 * one by name. The same key arrives in update while playing and in paused_update while paused,
 * where each press undoes one layer: open settings first, then the menu.
 */
#include "game/pause/PauseMenu.h"

#include "engine/runtime/Engine.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"

namespace game::pause {

void PauseMenu::Pause() {
    engine().set_paused(true);
    menu->set_active(true);
}

void PauseMenu::Resume() {
    engine().set_paused(false);
    menu->set_active(false);
    // Closes the settings too, so the next Pause opens on the menu alone.
    CloseSettings();
}

void PauseMenu::Retry() {
    engine().load_scene(scene().name());
}

void PauseMenu::Settings() {
    if (settings) settings->set_active(true);
}

void PauseMenu::CloseSettings() {
    if (settings) settings->set_active(false);
}

void PauseMenu::MainMenu() {
    engine().load_scene(mainMenuScene);
}

void PauseMenu::Quit() {
    engine().quit();
}

bool PauseMenu::settings_open() const {
    return settings && settings->active_self();
}

void PauseMenu::update() {
    if (input().pressed(pauseKey)) Pause();
}

void PauseMenu::paused_update() {
    if (!input().pressed(pauseKey)) return;
    if (settings_open()) CloseSettings();
    else Resume();
}

void PauseMenu::describe(engine::TypeBuilder<PauseMenu>& t) {
    t.field("pauseKey", &PauseMenu::pauseKey);
    // Required because Pause and Resume use menu without a check; settings is optional and checked
    // at each use.
    t.required("menu", &PauseMenu::menu);
    t.field("settings", &PauseMenu::settings);
    t.field("mainMenuScene", &PauseMenu::mainMenuScene);
    t.op("Pause", &PauseMenu::Pause);
    t.op("Resume", &PauseMenu::Resume);
    t.op("Retry", &PauseMenu::Retry);
    t.op("Settings", &PauseMenu::Settings);
    t.op("CloseSettings", &PauseMenu::CloseSettings);
    t.op("MainMenu", &PauseMenu::MainMenu);
    t.op("Quit", &PauseMenu::Quit);
}

} // namespace game::pause
