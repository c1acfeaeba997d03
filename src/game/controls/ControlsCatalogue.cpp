#include "game/controls/ControlsCatalogue.h"

namespace game::controls {
namespace {

std::string text_at(const nlohmann::json& j, const char* name) {
    auto it = j.find(name);
    return it != j.end() && it->is_string() ? it->get<std::string>() : std::string();
}

BindingGroup read_group(const nlohmann::json& g) {
    BindingGroup group{text_at(g, "name"), {}};
    auto actions = g.find("actions");
    if (actions == g.end() || !actions->is_array()) return group;
    for (const auto& a : *actions) {
        if (!a.is_object()) continue;
        BindingAction action{text_at(a, "action"), text_at(a, "label"), text_at(a, "default"), text_at(a, "with")};
        if (!action.key.empty() && !action.label.empty()) group.actions.push_back(std::move(action));
    }
    return group;
}

} // namespace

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

} // namespace game::controls
