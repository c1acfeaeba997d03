/*
 * Keeps a scene's materials by name. The sky materials are added at construction, while those from
 * the settings are read by the first lookup that finds the settings service in place; until then
 * each lookup tries again. The sky getter goes through the same lookup, so it too can trigger that
 * read.
 */
#include "engine/render/MaterialLibrary.h"

#include "engine/runtime/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/MaterialCodec.h"
#include "engine/scene/SceneSettings.h"

namespace engine {

std::string sky_material_name(SkyLook look) { return std::string("sky/") + FieldCodec<SkyLook>::write(look).get<std::string>(); }

MaterialLibrary::MaterialLibrary(Scene& scene) : scene_(&scene) {
    for (auto& [look, name] : EnumNames<SkyLook>::names) {
        auto m = std::make_shared<Material>();
        m->name = sky_material_name(look);
        m->sky = look;
        add(std::move(m));
    }
}

MaterialRef MaterialLibrary::find(std::string_view name) {
    read_settings();
    auto it = materials_.find(name);
    return it == materials_.end() ? nullptr : it->second;
}

void MaterialLibrary::add(MaterialRef material) {
    std::string name = material->name;
    materials_[std::move(name)] = std::move(material);
}

MaterialRef MaterialLibrary::sky(SkyLook look) { return find(sky_material_name(look)); }

void MaterialLibrary::read_settings() {
    auto* settings = scene_->service<SceneSettings>();
    if (settings_read_ || !settings) return;
    // Set before the list is examined, so a malformed one is logged once and not at each lookup.
    settings_read_ = true;
    auto list = settings->values().find("materials");
    if (list == settings->values().end()) return;
    if (!list->is_object()) return Log::write("scene " + scene_->name() + ": settings.materials: expected an object of named materials");
    LoadContext ctx{*scene_, scene_->engine().registry(), nullptr, scene_->name()};
    for (const auto& [name, value] : list->items()) {
        auto m = std::make_shared<Material>();
        std::string err;
        if (!read_material_keys(*m, value, ctx, err)) {
            Log::write("scene " + scene_->name() + ": settings.materials." + name + ": " + err);
            continue;
        }
        // The settings key wins over a "name" inside the object. A key equal to a built-in name,
        // such as "sky/clear", replaces that material.
        m->name = name;
        add(std::move(m));
    }
}

} // namespace engine
