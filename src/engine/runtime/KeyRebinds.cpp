/*
 * Overwrites key fields of a scene's components with the key names found in a preferences store.
 * apply_key_rebinds visits each component of a registered type, and rebind looks up each key field
 * under its "Type.field" name. It must run after the scene's own values are read, or those would
 * replace the player's keys.
 */
#include "engine/runtime/KeyRebinds.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/input/KeyCode.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/LoadContext.h"
#include "engine/scene/Registry.h"

namespace engine {
namespace {

void rebind(Component& c, const TypeInfo& type, LoadContext& ctx, const Prefs& controls) {
    for (const FieldInfo& f : type.fields) {
        if (f.label != FieldCodec<KeyCode>::label()) continue;
        const std::string key = binding_key(type.name, f.name);
        if (!controls.has_key(key)) continue;
        std::string error;
        // The stored name goes through the field's own reader, so it is parsed just as in a scene
        // file. The KeyCode reader assigns only on success, which is why a bad name leaves the
        // scene's key in place.
        if (!f.read(c, nlohmann::json(controls.get_string(key)), ctx, error))
            Log::write("controls: " + key + " left as the scene sets it: " + error);
    }
}

} // namespace

std::string binding_key(std::string_view type, std::string_view field) {
    return std::string(type) + "." + std::string(field);
}

void apply_key_rebinds(Scene& scene, const Registry& registry, const Prefs& controls) {
    if (controls.entries().empty()) return;
    LoadContext ctx{scene, registry, nullptr, "controls"};
    for (const auto& object : scene.objects())
        for (const auto& c : object->components())
            if (const TypeInfo* type = registry.type_of(*c)) rebind(*c, *type, ctx, controls);
}

} // namespace engine
