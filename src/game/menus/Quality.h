#pragma once
// The graphics quality buttons of the settings menus: 0 low, 1 medium, 2 high, applied at once
// and held by the engine through scene loads (not written to the preferences store).
namespace engine {
class Scene;
}

namespace game::menus {

void set_graphics_quality(engine::Scene& scene, int level);

} // namespace game::menus
