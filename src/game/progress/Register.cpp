#include "game/progress/Register.h"

#include "engine/scene/Registry.h"
#include "game/progress/T_Money.h"

namespace game::progress {

void register_components(engine::Registry& registry) {
    registry.add<T_Money>("T_Money");
}

} // namespace game::progress
