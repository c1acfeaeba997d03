#pragma once
// The player's own keys as the game starts: the controls store is opened from its file and
// brought up to date with the catalogue first. A field that came to share an action's key (an
// action's "also") after a player had already rebound that action has no key of its own in the
// file; it takes the action's saved key, so the first scene after the update reads it right.
#include <filesystem>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/controls/ControlsCatalogue.h"

namespace engine {
class Engine;
class Prefs;
} // namespace engine

namespace game::controls {

/// Every `also` field of an action with a saved key, and none of its own, takes that key.
/// Returns whether the store changed; a field with a saved key of its own keeps it.
bool fill_shared_keys(engine::Prefs& controls, const std::vector<BindingGroup>& groups);

/// Opens `file` as `engine`'s controls store, fills its shared keys from the catalogue of the
/// game's configuration `config` (content/config.json as read at start-up) and saves it when that
/// changed anything.
void open_player_keys(engine::Engine& engine, const std::filesystem::path& file, const nlohmann::json& config);

} // namespace game::controls
