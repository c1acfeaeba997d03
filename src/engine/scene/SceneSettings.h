#pragma once
// The "settings" object of a scene file, kept with the loaded scene for the layers that read
// per-scene values (sky, ambient light, physics gravity, ...). Layers define their own keys.
#include <nlohmann/json.hpp>

#include "engine/core/SceneService.h"

namespace engine {

class SceneSettings : public SceneService {
public:
    explicit SceneSettings(nlohmann::json values) : values_(std::move(values)) {}
    /// The file's "settings" object; an empty object when the file has none.
    const nlohmann::json& values() const { return values_; }

private:
    nlohmann::json values_;
};

} // namespace engine
