#pragma once
namespace engine {
class Registry;
}

namespace game::controls {

/// Adds the controls settings page.
void register_components(engine::Registry& registry);

} // namespace game::controls
