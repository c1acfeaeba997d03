#include "register_all.h"

#include "engine/core/Engine.h"
#include "game/cameras/Register.h"
#include "game/crane/Register.h"
#include "game/vehicles/Register.h"

// Each layer and game subsystem adds its registration here as it lands.
void register_all(engine::Engine& engine) {
    game::crane::register_components(engine.registry());
    game::vehicles::register_components(engine.registry());
    game::cameras::register_components(engine.registry());
}
