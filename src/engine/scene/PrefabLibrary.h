#pragma once
// The prefab files of one scene load, read once each however often they are placed (and parsed
// once a process while they stay unchanged: JsonFiles).
#include <filesystem>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "engine/scene/ContentDir.h"

namespace engine {

class PrefabLibrary {
public:
    explicit PrefabLibrary(ContentDir content) : content_(std::move(content)) {}

    /// The parsed prefab `name` (it lives as long as the library), or nullptr with `error` set.
    const nlohmann::json* get(std::string_view name, std::string& error);
    /// The file prefab `name` is read from ("" when the name is not a content name).
    std::string file_of(std::string_view name) const;
    /// The content folder the prefabs are read from.
    const ContentDir& content() const { return content_; }

private:
    ContentDir content_;
    std::map<std::string, std::shared_ptr<const nlohmann::json>, std::less<>> cache_;
};

} // namespace engine
