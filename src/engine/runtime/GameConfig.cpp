/*
 * Loads a JSON settings file once and gives every scene a read-only view of it. register_config
 * parses the file and captures the result in a service factory, so the GameConfig objects made for
 * different scenes share one immutable document. Typed getters go through at() and fall back when
 * the entry is missing or of another type.
 */
#include "engine/runtime/GameConfig.h"

#include <algorithm>

#include "engine/runtime/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/JsonText.h"

namespace engine {

// Walks "/a/b" one object key at a time; anything but an object on the way ends the walk.
const nlohmann::json* GameConfig::at(std::string_view pointer) const {
    const nlohmann::json* j = values_.get();
    // For "/store/rate" the first pass looks up "store" and leaves "/rate", the second looks up
    // "rate" and leaves "". A pointer that is empty or lacks the leading '/' skips the loop and
    // yields the whole document.
    while (j && pointer.starts_with('/')) {
        pointer.remove_prefix(1);
        const std::size_t end = std::min(pointer.find('/'), pointer.size());
        auto it = j->is_object() ? j->find(std::string(pointer.substr(0, end))) : j->end();
        j = j->is_object() && it != j->end() ? &*it : nullptr;
        pointer.remove_prefix(end);
    }
    return j;
}

std::string GameConfig::text(std::string_view pointer) const {
    const nlohmann::json* j = at(pointer);
    return j && j->is_string() ? j->get<std::string>() : std::string();
}

float GameConfig::number(std::string_view pointer, float fallback) const {
    const nlohmann::json* j = at(pointer);
    return j && j->is_number() ? j->get<float>() : fallback;
}

bool GameConfig::flag(std::string_view pointer, bool fallback) const {
    const nlohmann::json* j = at(pointer);
    return j && j->is_boolean() ? j->get<bool>() : fallback;
}

nlohmann::json read_config_file(const std::filesystem::path& file) {
    nlohmann::json values;
    std::string error;
    // The object check runs only after a successful read, so a read error keeps its own reason.
    if (read_json_file(file, values, error) && !values.is_object()) error = "not a JSON object";
    if (error.empty()) return values;
    Log::write(file.string() + ": " + error + "; store links and advert units are left empty");
    return nlohmann::json::object();
}

std::shared_ptr<const nlohmann::json> register_config(Engine& engine, const ContentDir& content) {
    auto values = std::make_shared<const nlohmann::json>(read_config_file(content.root() / "config.json"));
    // Capturing the shared pointer by value keeps the document alive for as long as the factory
    // exists.
    engine.add_service_factory([values](Scene&) { return std::make_unique<GameConfig>(values); });
    return values;
}

} // namespace engine
