#pragma once
// The build's configuration, content/config.json: store addresses, advert unit ids and the like,
// read once at start-up and handed to every scene as a service.
//   {"store": {"rate": "https://...", "more": "https://..."}, "ads": {"banner": "house-banner"}}
// A missing or bad file is one log line; every entry then reads as empty.
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/core/SceneService.h"
#include "engine/scene/ContentDir.h"

namespace engine {

class Engine;

class GameConfig : public SceneService {
public:
    explicit GameConfig(std::shared_ptr<const nlohmann::json> values) : values_(std::move(values)) {}

    /// The text at a JSON pointer ("/store/rate"); "" when absent or not a text.
    std::string text(std::string_view pointer) const;
    /// The number at a JSON pointer; `fallback` when absent or not a number.
    float number(std::string_view pointer, float fallback) const;
    /// The true/false at a JSON pointer; `fallback` when absent or not a boolean.
    bool flag(std::string_view pointer, bool fallback) const;
    /// The value at a JSON pointer ("/controls"); null when absent.
    const nlohmann::json* at(std::string_view pointer) const;

private:
    std::shared_ptr<const nlohmann::json> values_;
};

/// Reads `content`/config.json and gives every scene of `engine` a GameConfig service; returns the
/// values read, for the rest of the start-up (so the file is read, and a bad one told, once).
std::shared_ptr<const nlohmann::json> register_config(Engine& engine, const ContentDir& content);
/// Reads a configuration file; an empty object (and a log line) when it cannot be used.
nlohmann::json read_config_file(const std::filesystem::path& file);

} // namespace engine
