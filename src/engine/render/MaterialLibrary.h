#pragma once
// The scene's named materials: the built-in sky materials ("sky/clear", "sky/sunset",
// "sky/overcast") and those the scene file names under settings.materials:
//   "settings": {"materials": {"lamp": {"color": "#fff0c0", "emission": "#ffd080"}}}
// Renderers and component fields that name one share it.
#include <map>
#include <string>
#include <string_view>

#include "engine/core/SceneService.h"
#include "engine/render/Material.h"

namespace engine {

class Scene;

class MaterialLibrary : public SceneService {
public:
    explicit MaterialLibrary(Scene& scene);

    /// The material called `name`; nullptr when there is none.
    MaterialRef find(std::string_view name);
    /// Adds (or replaces) a named material.
    void add(MaterialRef material);
    /// The built-in sky material of `look`.
    MaterialRef sky(SkyLook look);

private:
    /// Reads settings.materials once the scene file's settings are in place; bad entries are logged.
    void read_settings();

    Scene* scene_;
    bool settings_read_ = false;
    std::map<std::string, MaterialRef, std::less<>> materials_;
};

/// "sky/clear", "sky/sunset", "sky/overcast".
std::string sky_material_name(SkyLook look);

} // namespace engine
