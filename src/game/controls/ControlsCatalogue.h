#pragma once
// The keys a player can change, as the game's configuration lists them ("controls" in
// content/config.json): groups of actions, each a key field of a component ("Type.field") with
// its label, the key the scenes bind, and the key held with it for a chord.
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace game::controls {

struct BindingAction {
    std::string key;     ///< "KeyController.arrowUp": the controls store's key and the field
    std::string label;   ///< "Boom up"
    std::string fallback;///< the key the scenes bind, shown until the player changes it
    std::string with;    ///< the action whose key is held with this one ("" for none)
};

struct BindingGroup {
    std::string name;                   ///< "Crane"
    std::vector<BindingAction> actions;
};

/// The groups of `config`'s "controls"; entries that are not well formed are left out.
std::vector<BindingGroup> read_catalogue(const nlohmann::json* config);

} // namespace game::controls
