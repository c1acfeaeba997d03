/*
 * Holds a scene's sky, ambient light and fog, filled from the scene's settings on the first access
 * that finds them present. The getters and setters of these values go through read_settings()
 * first. For a setter the order matters: if the first read came after it, the file's value would
 * overwrite the one just set.
 */
#include "engine/render/RenderSettings.h"

#include "engine/runtime/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/MaterialCodec.h"
#include "engine/render/MaterialLibrary.h"
#include "engine/scene/SceneSettings.h"

namespace engine {
namespace {

/// A sky look's name, or any material reference.
bool read_sky(MaterialRef& out, const json& j, LoadContext& ctx, std::string& err) {
    SkyLook look{};
    std::string ignored;
    // The look's own error is dropped, because a string that is no look may still name a material.
    // A look is swapped for its material's name, so both forms end in the same codec and errors
    // come from there.
    bool is_look = j.is_string() && FieldCodec<SkyLook>::read(look, j, ctx, ignored);
    return FieldCodec<MaterialRef>::read(out, is_look ? json(sky_material_name(look)) : j, ctx, err);
}

} // namespace

RenderSettings::RenderSettings(Scene& scene, std::shared_ptr<GraphicsSettings> graphics)
    : scene_(&scene), graphics_(std::move(graphics)) {}

const MaterialRef& RenderSettings::sky_material() {
    read_settings();
    // An empty sky falls back to the clear one here, so setting a null material brings back the
    // clear sky on the next call. Without a library the result stays empty and the next call tries
    // again.
    if (!sky_)
        if (auto* library = scene_->service<MaterialLibrary>()) sky_ = library->sky(SkyLook::Clear);
    return sky_;
}

void RenderSettings::set_sky_material(MaterialRef material) {
    read_settings();
    sky_ = std::move(material);
}

void RenderSettings::set_sky(SkyLook look) {
    auto* library = scene_->service<MaterialLibrary>();
    set_sky_material(library ? library->sky(look) : nullptr);
}

SkyLook RenderSettings::sky_look() {
    const MaterialRef& m = sky_material();
    return m && m->sky ? *m->sky : SkyLook::Clear;
}

Color RenderSettings::ambient() { return read_settings(), ambient_; }
float RenderSettings::ambient_intensity() { return read_settings(), ambient_intensity_; }
float RenderSettings::fog_density() { return read_settings(), fog_density_; }

void RenderSettings::set_ambient(Color c, float intensity) {
    read_settings();
    ambient_ = c;
    ambient_intensity_ = intensity;
}

void RenderSettings::read_settings() {
    auto* settings = scene_->service<SceneSettings>();
    // Until the settings service exists nothing is marked as read, so early callers get the
    // defaults and a later call still picks up the file's values.
    if (settings_read_ || !settings) return;
    settings_read_ = true;
    const json& values = settings->values();
    LoadContext ctx{*scene_, scene_->engine().registry(), nullptr, scene_->name()};
    auto report = [&](const char* key, const std::string& err) {
        Log::write("scene " + scene_->name() + ": settings." + key + ": " + err + " (kept the default)");
    };
    std::string err;
    // Each key is read on its own, so one bad value is logged and the rest still apply.
    if (values.contains("sky") && !read_sky(sky_, values["sky"], ctx, err)) report("sky", err);
    if (values.contains("ambient") && !FieldCodec<Color>::read(ambient_, values["ambient"], ctx, err)) report("ambient", err);
    if (values.contains("ambientIntensity") && !FieldCodec<float>::read(ambient_intensity_, values["ambientIntensity"], ctx, err))
        report("ambientIntensity", err);
    if (values.contains("fogDensity") && !FieldCodec<float>::read(fog_density_, values["fogDensity"], ctx, err))
        report("fogDensity", err);
}

} // namespace engine
