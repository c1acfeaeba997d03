/*
 * Enters the machine components in the registry, each under a string spelled like its class.
 */
#include "game/machines/Register.h"

#include "game/machines/MaterialCounter.h"
#include "game/machines/MovePos.h"
#include "game/machines/MovePos2.h"
#include "game/machines/RotatePosA.h"
#include "game/machines/RotatePosB.h"
#include "game/machines/RotatePosC.h"
#include "game/machines/moveposyeni.h"

namespace game::machines {

void register_components(engine::Registry& registry) {
    registry.add<RotatePosA>("RotatePosA");
    registry.add<RotatePosB>("RotatePosB");
    registry.add<RotatePosC>("RotatePosC");
    registry.add<MovePos>("MovePos");
    // This class adds nothing to MovePos, but it is a type of its own and so takes a separate
    // entry and name.
    registry.add<moveposyeni>("moveposyeni");
    registry.add<MovePos2>("MovePos2");
    registry.add<MaterialCounter>("MaterialCounter");
}

} // namespace game::machines
