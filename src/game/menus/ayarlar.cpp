/*
 * Backs the settings menu's buttons: three quality levels, a guarded reset and the way back to the
 * entry scene. The reset runs in two steps, with resetsor opening the question panel and either
 * answer closing it through resetkapat.
 */
#include "game/menus/ayarlar.h"

#include "engine/runtime/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/GraphicsSettings.h"
#include "kits/driving/MenuScenes.h"
#include "game/menus/Quality.h"

namespace game::menus {

void ayarlar::low() { set_graphics_quality(scene(), engine::GraphicsSettings::kLow); }
void ayarlar::med() { set_graphics_quality(scene(), engine::GraphicsSettings::kMedium); }
void ayarlar::high() { set_graphics_quality(scene(), engine::GraphicsSettings::kHigh); }

// The menu loads again, so the first-run seeding puts the starting money and the first level back
// and every list shows the fresh state.
void ayarlar::resetgame() {
    // The saved names and upgrade levels live in this same store, so they go as well.
    prefs().delete_all();
    engine::Log::write("every saved entry deleted");
    resetkapat();
    // Loading the scene by its own name restarts the menu the player is in, whichever scene holds
    // this component.
    engine().load_scene(scene().name());
}

void ayarlar::Retry() { engine().load_scene(kits::driving::kEntryScene); }

void ayarlar::resetsor() {
    if (auto* panel = resetSoru.get()) panel->set_active(true);
}

void ayarlar::resetkapat() {
    if (auto* panel = resetSoru.get()) panel->set_active(false);
}

void ayarlar::describe(engine::TypeBuilder<ayarlar>& t) {
    t.field("resetSoru", &ayarlar::resetSoru);
    t.op("low", &ayarlar::low);
    t.op("med", &ayarlar::med);
    t.op("high", &ayarlar::high);
    t.op("resetgame", &ayarlar::resetgame);
    t.op("Retry", &ayarlar::Retry);
    t.op("resetsor", &ayarlar::resetsor);
    t.op("resetkapat", &ayarlar::resetkapat);
}

} // namespace game::menus
