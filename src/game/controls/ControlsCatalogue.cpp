/*
 * Turns the JSON list of changeable keys into groups of actions and answers which key an action
 * has now. Reading is tolerant: a wrong type gives an empty text or a skipped entry, not an error.
 * bound_key joins the two sources, the player's store first and the catalogue second.
 */
#include "game/controls/ControlsCatalogue.h"

#include "engine/prefs/Prefs.h"

namespace game::controls {
namespace {

// A missing field and one that is not a string both read as "", which callers treat as not given.
std::string text_at(const nlohmann::json& j, const char* name) {
    auto it = j.find(name);
    return it != j.end() && it->is_string() ? it->get<std::string>() : std::string();
}

std::vector<std::string> texts_at(const nlohmann::json& j, const char* name) {
    std::vector<std::string> out;
    auto it = j.find(name);
    if (it == j.end() || !it->is_array()) return out;
    for (const auto& t : *it)
        if (t.is_string()) out.push_back(t.get<std::string>());
    return out;
}

BindingGroup read_group(const nlohmann::json& g) {
    BindingGroup group{text_at(g, "name"), {}};
    auto actions = g.find("actions");
    if (actions == g.end() || !actions->is_array()) return group;
    for (const auto& a : *actions) {
        if (!a.is_object()) continue;
        BindingAction action{text_at(a, "action"), text_at(a, "label"), text_at(a, "default"),
                             text_at(a, "with"),   text_at(a, "pad"),   texts_at(a, "also")};
        // Key and label are the two required texts; an action without either is dropped, while the
        // other fields may stay empty.
        if (!action.key.empty() && !action.label.empty()) group.actions.push_back(std::move(action));
    }
    return group;
}

} // namespace

// A null config gives an empty list, as does one without a "groups" array. Groups left with no
// usable action are dropped, so each returned group has at least one.
std::vector<BindingGroup> read_catalogue(const nlohmann::json* config) {
    std::vector<BindingGroup> groups;
    if (!config || !config->is_object()) return groups;
    auto list = config->find("groups");
    if (list == config->end() || !list->is_array()) return groups;
    for (const auto& g : *list)
        if (g.is_object())
            if (BindingGroup group = read_group(g); !group.actions.empty()) groups.push_back(std::move(group));
    return groups;
}

const BindingAction* find_action(const std::vector<BindingGroup>& groups, std::string_view key) {
    // The result points into groups, so it is valid only while that vector stays unchanged.
    for (const BindingGroup& g : groups)
        for (const BindingAction& a : g.actions)
            if (a.key == key) return &a;
    return nullptr;
}

std::string_view bound_key(const engine::Prefs& controls, const std::vector<BindingGroup>& groups,
                           std::string_view action) {
    // Presence decides, not content: a stored empty text still wins over the default.
    if (controls.has_key(action)) return controls.view_string(action);
    const BindingAction* a = find_action(groups, action);
    return a ? std::string_view(a->fallback) : "None";
}

} // namespace game::controls
