/*
 * Installs the player's saved controls in the engine, then copies saved keys to the fields that
 * share them, and writes the store back only when that pass reports a change.
 */
#include "game/controls/PlayerKeys.h"

#include "engine/prefs/Prefs.h"
#include "engine/runtime/Engine.h"

namespace game::controls {

bool fill_shared_keys(engine::Prefs& controls, const std::vector<BindingGroup>& groups) {
    bool changed = false;
    for (const BindingGroup& g : groups)
        for (const BindingAction& a : g.actions) {
            if (!controls.has_key(a.key)) continue;
            for (const std::string& also : a.also)
                if (!controls.has_key(also)) {
                    // The field now has a key, so a later action that lists it too leaves it
                    // alone: the first one with a saved key wins.
                    controls.set_string(also, controls.get_string(a.key));
                    changed = true;
                }
        }
    return changed;
}

void open_player_keys(engine::Engine& engine, const std::filesystem::path& file, const nlohmann::json& config) {
    engine.set_controls(std::make_unique<engine::Prefs>(engine::Prefs::open_file(file)));
    const auto catalogue = config.find("controls");
    if (fill_shared_keys(engine.controls(), read_catalogue(catalogue != config.end() ? &*catalogue : nullptr)))
        engine.controls().save();
}

} // namespace game::controls
