#pragma once
// A run without a window: the scenario runner's home, and the game under --headless.
#include <iosfwd>
#include <string>

#include "engine/app/Options.h"
#include "engine/runtime/Engine.h"

namespace engine {

/// Loads the scene of `options` (--scene-file, else --scene, else `start_scene`); false, with
/// the reason in the log, when it cannot load.
bool load_start_scene(Engine& engine, const AppOptions& options, const std::string& start_scene);

/// Loads the scene of `options` (--scene-file, else --scene, else `start_scene`), runs the
/// --script and then --frames frames at --fixed-dt (with neither, runs until the game quits),
/// then saves the preferences. Returns 0; kExitBadInput when the scene cannot load, the script
/// cannot be read or one of its lines is bad (the reason goes to `err` or the log); 1 when the
/// preferences could not be saved. The engine's registry and scene factory must be set up.
int run_headless(Engine& engine, const AppOptions& options, const std::string& start_scene, std::ostream& out,
                 std::ostream& err);

} // namespace engine
