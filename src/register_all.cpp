/*
 * Gathers the component registrations of the engine layers, the kits and the game into one call.
 * At startup main makes that call after preferences, key bindings and audio are in place and
 * before the first scene is loaded, so the component types are known by the time a scene asks for
 * them. A new subsystem has to be added here, or its components stay unregistered in the running
 * game.
 */
#include "register_all.h"

#include "engine/runtime/Engine.h"
#include "engine/physics/RegisterPhysics.h"
#include "engine/render/RegisterRender.h"
#include "engine/ui/RegisterUi.h"
#include "game/ads/Register.h"
#include "game/cameras/Register.h"
#include "game/cargo/Register.h"
#include "game/controls/Register.h"
#include "game/cameras/RegisterScenery.h"
#include "game/crane/Register.h"
#include "game/pause/Register.h"
#include "game/progress/Register.h"
#include "game/vehicles/Register.h"
#include "game/modes/RegisterModes.h"
#include "kits/ads/Register.h"
#include "kits/demo/Register.h"
#include "kits/driving/RegisterControls.h"
#include "kits/vehicle/Register.h"
#include "kits/driving/RegisterLevel.h"
#include "kits/loading/Register.h"

// Each layer and game subsystem adds its registration here as it lands. Sound depends on the
// run's settings (--mute, --headless, --wav), so main installs it itself.
void register_all(engine::Engine& engine) {
    engine::register_physics(engine);
    engine::register_render(engine);
    engine::register_ui(engine);
    // Takes the whole engine, as the three engine layers above do, while the kit and game
    // registrations below are handed just the component registry.
    kits::ads::register_components(engine);
    kits::demo::register_components(engine.registry());
    kits::driving::register_control_components(engine.registry());
    kits::vehicle::register_components(engine.registry());
    kits::driving::register_level_components(engine.registry());
    kits::loading::register_components(engine.registry());
    game::crane::register_components(engine.registry());
    game::vehicles::register_components(engine.registry());
    game::modes::register_mode_components(engine.registry());
    game::cameras::register_components(engine.registry());
    game::cargo::register_components(engine.registry());
    game::cameras::register_scenery_components(engine.registry());
    game::ads::register_components(engine.registry());
    game::controls::register_components(engine.registry());
    game::pause::register_components(engine.registry());
    game::progress::register_components(engine.registry());
}
