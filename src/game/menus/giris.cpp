/*
 * Serves the entry menu's buttons; both store buttons go through one helper that looks the address
 * up in the game configuration by its path.
 */
#include "game/menus/giris.h"

#include "engine/app/OpenUrl.h"
#include "engine/runtime/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/runtime/GameConfig.h"

namespace game::menus {

void giris::exitt() { engine().quit(); }

void giris::rate() { open_store_page("/store/rate"); }

void giris::more() { open_store_page("/store/more"); }

void giris::open_store_page(const char* pointer) {
    const auto* config = scene().service<engine::GameConfig>();
    // A scene without a configuration service yields an empty address, which ends in the log line
    // below instead of opening anything.
    const std::string url = config ? config->text(pointer) : std::string();
    if (url.empty()) return engine::Log::write(std::string("no store address is configured at ") + pointer);
    engine::open_url(url);
}

void giris::describe(engine::TypeBuilder<giris>& t) {
    t.op("exitt", &giris::exitt);
    t.op("rate", &giris::rate);
    t.op("more", &giris::more);
}

} // namespace game::menus
