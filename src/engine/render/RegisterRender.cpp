/*
 * Makes the render components and their scene keys known to the registry, and adds the factories
 * of two scene services. The key handlers parse their value before they touch the object, then go
 * through one helper that finds or adds its mesh renderer. So "mesh" and "material" may come in
 * either order and still end up on the same component.
 */
#include "engine/render/RegisterRender.h"

#include "engine/runtime/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MaterialCodec.h"
#include "engine/render/MaterialLibrary.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/TextMesh.h"

namespace engine {
namespace {

MeshRenderer& mesh_renderer_of(SceneObject& o) {
    auto* r = o.get_component<MeshRenderer>();
    return r ? *r : o.add_component<MeshRenderer>();
}

/// "mesh": "box" gives the object a mesh renderer drawing that primitive; "mesh": "crate" or
/// "truck_tractor#cab" one drawing that model or model node.
bool mesh_key(SceneObject& o, const json& j, LoadContext& ctx, std::string& err) {
    MeshShape shape{};
    // Primitives are tried first, so a model file named like a primitive can't be reached by its
    // bare name.
    if (FieldCodec<MeshShape>::read(shape, j, ctx, err)) return mesh_renderer_of(o).mesh = shape, true;
    if (!j.is_string()) return false;
    // The model read reuses err, so the primitive's message is kept aside and the final error can
    // say why both readings failed.
    std::string primitive_err = err;
    ModelRef model;
    if (!FieldCodec<ModelRef>::read(model, j, ctx, err)) return err = primitive_err + ", nor a model: " + err, false;
    mesh_renderer_of(o).model = std::move(model);
    return true;
}

/// "material": {...} sets the material of the object's mesh renderer (made when absent).
bool material_key(SceneObject& o, const json& j, LoadContext& ctx, std::string& err) {
    MaterialRef m;
    if (!FieldCodec<MaterialRef>::read(m, j, ctx, err)) return false;
    mesh_renderer_of(o).set_material(std::move(m));
    return true;
}

} // namespace

void register_render(Engine& engine) {
    Registry& r = engine.registry();
    r.add<MeshRenderer>("MeshRenderer");
    r.add<Camera>("Camera");
    r.add<Light>("Light");
    r.add<LineRenderer>("LineRenderer");
    r.add<TextMesh>("TextMesh");
    r.add_shorthand("mesh", mesh_key);
    r.add_shorthand("material", material_key);
    auto graphics = std::make_shared<GraphicsSettings>();
    engine.add_service_factory([](Scene& s) { return std::make_unique<MaterialLibrary>(s); });
    // The pointer is captured by value: every scene's RenderSettings holds the same
    // GraphicsSettings, and a change made through one scene shows in the others.
    engine.add_service_factory([graphics](Scene& s) { return std::make_unique<RenderSettings>(s, graphics); });
}

} // namespace engine
