#pragma once
// Shows the saved profile on the menu, read again every frame, so a profile saved in the same
// scene shows on the next frame.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/scene/Registry.h"
#include "engine/ui/Text.h"

namespace game::menus {

class profilcek : public engine::Component {
public:
    engine::Weak<engine::Text> sirket; ///< shows the company name
    engine::Weak<engine::Text> sahip;  ///< shows the player's name
    engine::Weak<engine::Text> para;   ///< kept for the scenes; no operation uses it

    void start() override { fill(); }
    void update() override { fill(); }

    static void describe(engine::TypeBuilder<profilcek>& t);

private:
    void fill();
};

} // namespace game::menus
