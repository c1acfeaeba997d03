/*
 * Converts materials to and from JSON. A reference is read by the kind of its value: null clears
 * it, text finds an existing material to share, and anything else must be an object whose keys
 * fill a new material. Reading stops at the first bad key and leaves the reason in err, prefixed
 * with the key where a codec supplied it. Writing puts out the material's contents, so a reference
 * read from a name or path comes back as an object.
 */
#include "engine/render/MaterialCodec.h"

#include "engine/core/Scene.h"
#include "engine/render/MaterialLibrary.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

// Keywords are only switched on here: those already on in m stay on, and entries ahead of a bad
// one have taken effect when this returns false.
bool read_keywords(Material& m, const json& j, std::string& err) {
    if (!j.is_array()) return err = "keywords: expected an array of texts", false;
    for (const json& k : j) {
        if (!k.is_string()) return err = "keywords: expected an array of texts", false;
        m.enable_keyword(k.get<std::string>());
    }
    return true;
}

bool read_sky(Material& m, const json& j, LoadContext& ctx, std::string& err) {
    // Read into a local first, so m.sky keeps its value when the look is not valid.
    SkyLook look = SkyLook::Clear;
    if (!FieldCodec<SkyLook>::read(look, j, ctx, err)) return err = "sky: " + err, false;
    m.sky = look;
    return true;
}

template <class T> bool read_key(T& out, const char* key, const json& j, LoadContext& ctx, std::string& err) {
    if (FieldCodec<T>::read(out, j, ctx, err)) return true;
    err = std::string(key) + ": " + err;
    return false;
}

bool read_one(Material& m, const std::string& key, const json& v, LoadContext& ctx, std::string& err) {
    if (key == "name") return read_key(m.name, "name", v, ctx, err);
    if (key == "color") return read_key(m.color, "color", v, ctx, err);
    if (key == "emission") return read_key(m.emissionColor, "emission", v, ctx, err);
    if (key == "texture") return read_key(m.texture, "texture", v, ctx, err);
    if (key == "tiling") return read_key(m.textureScale, "tiling", v, ctx, err);
    if (key == "offset") return read_key(m.textureOffset, "offset", v, ctx, err);
    if (key == "metallic") return read_key(m.metallic, "metallic", v, ctx, err);
    if (key == "roughness") return read_key(m.roughness, "roughness", v, ctx, err);
    if (key == "keywords") return read_keywords(m, v, err);
    if (key == "sky") return read_sky(m, v, ctx, err);
    err = "unknown material key \"" + key +
          "\" (a material has color, emission, keywords, texture, tiling, offset, metallic, roughness, name and sky)";
    return false;
}

/// "@Path": the material of the renderer on that object, made there when it has none yet.
bool read_shared(MaterialRef& v, const json& j, LoadContext& ctx, std::string& err) {
    SceneObject* o = nullptr;
    if (!ctx.resolve_object(j, o, err)) return false;
    Renderer* r = o ? o->get_component<Renderer>() : nullptr;
    if (!r) return err = "the object " + j.get<std::string>() + " has no mesh or line renderer to share a material with", false;
    // Called for its side effect, so the result is dropped; it has to come before
    // shared_material(), which then hands out the reference both holders keep.
    r->material();
    v = r->shared_material();
    return true;
}

bool read_named(MaterialRef& v, const std::string& name, LoadContext& ctx, std::string& err) {
    auto* library = ctx.scene.service<MaterialLibrary>();
    // A failed lookup leaves v null, not at its former value.
    v = library ? library->find(name) : nullptr;
    if (!v) err = "no material named \"" + name + "\" (name one under settings.materials, or use sky/clear, sky/sunset, sky/overcast)";
    return v != nullptr;
}

} // namespace

// Keys missing from j leave m as it was, and keys read before a failing one stay applied, so
// callers discard m on false.
bool read_material_keys(Material& m, const json& j, LoadContext& ctx, std::string& err) {
    if (!j.is_object()) return err = "expected a material object, a material name or \"@Path\"", false;
    for (const auto& [key, value] : j.items())
        if (!read_one(m, key, value, ctx, err)) return false;
    return true;
}

json write_material_keys(const Material& m) {
    json j = {{"name", m.name},
              {"color", FieldCodec<Color>::write(m.color)},
              {"emission", FieldCodec<Color>::write(m.emissionColor)},
              {"keywords", m.keywords()},
              {"texture", FieldCodec<TextureKind>::write(m.texture)},
              {"tiling", FieldCodec<vec2>::write(m.textureScale)},
              {"offset", FieldCodec<vec2>::write(m.textureOffset)},
              {"metallic", m.metallic},
              {"roughness", m.roughness}};
    // Left out when unset, so an object read back from this has no sky either.
    if (m.sky) j["sky"] = FieldCodec<SkyLook>::write(*m.sky);
    return j;
}

bool FieldCodec<MaterialRef>::read(MaterialRef& v, const json& j, LoadContext& ctx, std::string& err) {
    if (j.is_null()) return v = nullptr, true;
    if (j.is_string()) {
        const auto& text = j.get_ref<const std::string&>();
        // "@Truck/Lamp" goes to the object lookup and "lamp" to the name lookup; the emptiness
        // test comes first because empty text has no first character to compare.
        return !text.empty() && text[0] == '@' ? read_shared(v, j, ctx, err) : read_named(v, text, ctx, err);
    }
    // Filled before it is assigned, so v keeps its former material when a key is bad.
    auto m = std::make_shared<Material>();
    if (!read_material_keys(*m, j, ctx, err)) return false;
    v = std::move(m);
    return true;
}

json FieldCodec<MaterialRef>::write(const MaterialRef& v) { return v ? write_material_keys(*v) : json(nullptr); }

} // namespace engine
