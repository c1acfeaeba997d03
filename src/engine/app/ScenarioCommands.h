#pragma once
// The scenario runner's built-in commands (listed in ScenarioRunner.h), and what command files
// share.
#include <string>

#include "engine/scene/LoadContext.h"

namespace engine {

class ScenarioRunner;

/// Adds step, hold, release, press, axis, click, down, up, load, prefs, log and hash, then the
/// query commands (QueryCommands.h) and soak (Soak.h).
void add_builtin_commands(ScenarioRunner& runner);

/// References in a script resolve from the top of the current scene.
LoadContext scene_context(ScenarioRunner& r);
/// False with `error` when no scene is loaded.
bool need_scene(ScenarioRunner& r, std::string& error);

} // namespace engine
