#pragma once
// Materials in scene files, wherever a field or the "material" key takes one:
//   {"color": "#d0a020", "emission": "#ffe0a0", "keywords": ["_EMISSION"],
//    "texture": "checker", "tiling": [4, 4], "offset": [0, 0.5], "metallic": 0, "roughness": 0.6,
//    "name": "lamp", "sky": "sunset"}
//                            a new material (every key optional)
//   "lamp"                   the scene's named material (settings.materials) or a built-in
//                            sky material ("sky/clear", "sky/sunset", "sky/overcast")
//   "@Truck/Lamp"            the material of that object's renderer, shared
//   null                     none
#include "engine/render/Material.h"
#include "engine/scene/FieldCodec.h"

namespace engine {

/// Reads the keys of a material object into `m`; false with `err` on an unknown key or bad value.
bool read_material_keys(Material& m, const json& j, LoadContext& ctx, std::string& err);
/// A material as a JSON object (every key).
json write_material_keys(const Material& m);

template <> struct FieldCodec<MaterialRef> {
    static const char* label() { return "material"; }
    static bool read(MaterialRef& v, const json& j, LoadContext& ctx, std::string& err);
    static json write(const MaterialRef& v);
};

} // namespace engine
