#pragma once
// The entry menu's own buttons: quit, and the two store pages (addresses from the build's
// configuration, "store": {"rate", "more"}), opened only as http or https addresses.
#include "engine/core/Component.h"
#include "engine/scene/Registry.h"

namespace game::menus {

class giris : public engine::Component {
public:
    /// Quits the game.
    void exitt();
    /// Opens the game's own store page.
    void rate();
    /// Opens the publisher's store page.
    void more();

    static void describe(engine::TypeBuilder<giris>& t);

private:
    void open_store_page(const char* pointer);
};

} // namespace game::menus
