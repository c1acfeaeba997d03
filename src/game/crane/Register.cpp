#include "game/crane/Register.h"

#include "game/crane/InfoPanelCrane.h"
#include "game/crane/KeyController.h"

namespace game::crane {

void register_components(engine::Registry& registry) {
    registry.add<KeyController>("KeyController");
    registry.add<InfoPanelCrane>("InfoPanelCrane");
}

} // namespace game::crane
