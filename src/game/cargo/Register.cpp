/*
 * Puts the cargo component types into the engine's registry, each under a text name spelled
 * exactly like its class. A component added to this folder needs both its include and its line in
 * register_components.
 */
#include "game/cargo/Register.h"

#include "game/cargo/Props.h"
#include "game/cargo/TrailerAttachPoint.h"
#include "game/cargo/baglama.h"
#include "game/cargo/gecikme.h"
#include "game/cargo/kaldir.h"
#include "game/cargo/kargo.h"
#include "game/cargo/kargosistem1.h"
#include "game/cargo/sistem.h"
#include "game/cargo/targetChangeColor.h"
#include "game/cargo/traileralgi.h"

namespace game::cargo {

void register_components(engine::Registry& registry) {
    registry.add<Props>("Props");
    registry.add<baglama>("baglama");
    registry.add<TrailerAttachPoint>("TrailerAttachPoint");
    registry.add<kaldir>("kaldir");
    registry.add<kargo>("kargo");
    // kargox has no header of its own; kargo.h declares it beside its base kargo.
    registry.add<kargox>("kargox");
    registry.add<kargosistem1>("kargosistem1");
    registry.add<targetChangeColor>("targetChangeColor");
    registry.add<sistem>("sistem");
    registry.add<gecikme>("gecikme");
    registry.add<traileralgi>("traileralgi");
}

} // namespace game::cargo
