#pragma once
// The keys a player can change, as the game's configuration lists them ("controls" in
// content/config.json): groups of actions, each a key field of a component ("Type.field") with
// its label, the key the scenes bind, the key held with it for a chord, the fields that share
// its key, and what the game pad does for it.
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Prefs;
}

namespace game::controls {

struct BindingAction {
    std::string key;     ///< "KeyController.arrowUp": the controls store's key and the field
    std::string label;   ///< "Boom up"
    std::string fallback;///< the key the scenes bind, shown until the player changes it
    std::string with;    ///< the action whose key is held with this one ("" for none)
    std::string pad;     ///< the pad's control for it, as prompts show it ("" when the pad has none)
    std::vector<std::string> also; ///< further "Type.field"s that always take the same key
};

struct BindingGroup {
    std::string name;                   ///< "Crane"
    std::vector<BindingAction> actions;
};

/// The groups of `config`'s "controls"; entries that are not well formed are left out.
std::vector<BindingGroup> read_catalogue(const nlohmann::json* config);

/// The action of the catalogue named `key` ("Type.field"); nullptr when it lists none.
const BindingAction* find_action(const std::vector<BindingGroup>& groups, std::string_view key);

/// The key bound to `action` now: the player's own from `controls`, else the scenes' default,
/// else "None". The text lives in `controls` or `groups`.
std::string_view bound_key(const engine::Prefs& controls, const std::vector<BindingGroup>& groups,
                           std::string_view action);

} // namespace game::controls
