#pragma once
// Every layer's and game subsystem's registration, called once by main (and by tests that load
// the game's content): component types, shorthand keys of scene files, scene services. Sound is
// installed separately (register_audio), because it depends on the run's settings.
namespace engine {
class Engine;
}

/// Registers everything the game's scenes use with `engine`.
void register_all(engine::Engine& engine);
