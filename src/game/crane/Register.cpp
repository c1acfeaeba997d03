/*
 * One function adds ten component types to the registry passed in, each under a name equal to its
 * class name.
 */
#include "game/crane/Register.h"

#include "game/crane/CraneController.h"
#include "game/crane/CraneHydraulics.h"
#include "game/crane/CraneLoad.h"
#include "game/crane/CraneStepHint.h"
#include "game/crane/CraneWorkButtons.h"
#include "game/crane/HookButtonsCrane.h"
#include "game/crane/HookCrane.h"
#include "game/crane/InfoPanelCrane.h"
#include "game/keys/KeyController.h"
#include "game/keys/PadKeys.h"

namespace game::crane {

void register_components(engine::Registry& registry) {
    // KeyController and PadKeys belong to namespace game; unqualified lookup finds them from the
    // nested game::crane, so they need no prefix here.
    registry.add<KeyController>("KeyController");
    registry.add<PadKeys>("PadKeys");
    registry.add<CraneController>("CraneController");
    registry.add<HookCrane>("HookCrane");
    registry.add<InfoPanelCrane>("InfoPanelCrane");
    registry.add<HookButtonsCrane>("HookButtonsCrane");
    registry.add<CraneWorkButtons>("CraneWorkButtons");
    registry.add<CraneStepHint>("CraneStepHint");
    registry.add<CraneHydraulics>("CraneHydraulics");
    registry.add<CraneLoad>("CraneLoad");
}

} // namespace game::crane
