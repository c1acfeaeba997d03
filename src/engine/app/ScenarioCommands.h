#pragma once
// The scenario runner's built-in commands (listed in ScenarioRunner.h).
namespace engine {

class ScenarioRunner;

/// Adds step, hold, release, press, axis, click, down, up, load, dump, prefs, log and hash.
void add_builtin_commands(ScenarioRunner& runner);

} // namespace engine
