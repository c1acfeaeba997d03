#include "engine/render/gl/SceneRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/TextMesh.h"
#include "engine/render/Frustum.h"
#include "engine/render/gl/Ribbons.h"
#include "engine/render/gl/Shaders.h"
#include "engine/render/gl/SkyPalette.h"

namespace engine::gl {
namespace {

constexpr float kExposure = 1.1f;
constexpr int kShadowUnit = 1; ///< texture unit of the shadow map

vec3 rgb(Color c) { return to_linear(vec3(c.r, c.g, c.b)); }

} // namespace

SceneRenderer::Look::Look(Scene& scene) {
    auto* s = scene.service<RenderSettings>();
    if (!s) return;
    sky = s->sky_look();
    if (const MaterialRef& m = s->sky_material()) sky_tint = vec3(m->color.r, m->color.g, m->color.b);
    Color a = s->ambient();
    ambient = to_linear(vec3(a.r, a.g, a.b)) * s->ambient_intensity();
    fog = std::max(s->fog_density(), 0.0f);
    graphics = &s->graphics();
}

bool SceneRenderer::init(std::string& error) {
    if (!surfaces_.build(error) ||
        !text_.build("text", shaders::kSurfaceVertex, shaders::kTextFragment.c_str(), error) ||
        !depth_.build("shadow", shaders::kShadowVertex, shaders::kShadowFragment, error) ||
        !sky_.build("sky", shaders::kSkyVertex, shaders::kSkyFragment, error) ||
        !sky_bake_.build("sky bake", shaders::kSkyVertex, shaders::kSkyBakeFragment.c_str(), error))
        return false;
    for (auto& [shape, name] : EnumNames<MeshShape>::names) meshes_[static_cast<std::size_t>(shape)].upload(make_mesh(shape));
    textures_.create();
    shadow_map_.create();
    sky_cube_.create();
    glGenVertexArrays(1, &empty_vao_);
    std::string font_error;
    if (!font_.create(font_error)) error = font_error; // text is then left out; everything else draws
    return true;
}

SceneRenderer::View SceneRenderer::view_of(const Camera& camera, int width, int height) const {
    View v;
    v.view = camera.view_matrix();
    v.projection = camera.projection_matrix(static_cast<float>(width) / static_cast<float>(std::max(height, 1)));
    v.view_projection = v.projection * v.view;
    v.eye = camera.node().position();
    v.forward = camera.node().forward();
    return v;
}

void SceneRenderer::render(Scene* scene, int width, int height) {
    Camera* camera = scene ? Camera::current(*scene) : nullptr;
    drawn_meshes_ = 0;
    if (!camera || width <= 0 || height <= 0) {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(0, 0, std::max(width, 1), std::max(height, 1));
        glClearColor(0.02f, 0.02f, 0.03f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        return;
    }
    Look look(*scene);
    static const GraphicsSettings defaults;
    const GraphicsSettings& g = look.graphics ? *look.graphics : defaults;
    float scale = g.msaa_samples() > 0 ? 1.0f : g.render_scale(); // a multisampled picture cannot be scaled while resolved
    int w = std::max(1, static_cast<int>(static_cast<float>(width) * scale));
    int h = std::max(1, static_cast<int>(static_cast<float>(height) * scale));
    View v = view_of(*camera, w, h);
    lights_.gather(*scene, v.eye, v.forward);
    shadows_ = g.shadows() && lights_.sun && lights_.sun->shadows;
    if (shadows_) draw_shadow_map(*scene, v);
    prepare_sky(look);
    target_.begin(w, h, g.msaa_samples());
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glActiveTexture(GL_TEXTURE0 + kShadowUnit);
    glBindTexture(GL_TEXTURE_2D, shadow_map_.texture());
    glActiveTexture(GL_TEXTURE0);
    frame_ = {v.view_projection, v.eye, look};
    surfaces_.new_frame();
    draw_meshes(*scene, v);
    draw_lines(*scene, v);
    draw_sky(look, v);
    draw_texts(*scene);
    target_.present(width, height);
}

void SceneRenderer::set_frame_uniforms(ShaderProgram& p) const {
    const SkyPalette& sky = sky_palette(frame_.look.sky);
    p.set("u_view_proj", frame_.view_projection);
    p.set("u_camera", frame_.eye);
    p.set("u_exposure", kExposure);
    p.set("u_ambient_up", frame_.look.ambient * sky.ambient_up);
    p.set("u_ambient_down", frame_.look.ambient * sky.ambient_down);
    p.set("u_fog_color", sky.horizon * frame_.look.sky_tint);
    p.set("u_fog_density", frame_.look.fog);
    p.set("u_texture", 0);
    p.set("u_shadow_map", kShadowUnit);
    p.set("u_shadow_matrix", shadow_map_.lookup());
    p.set("u_shadow_texel", 1.0f / ShadowMap::kSize);
    lights_.apply_sun(p, sky.sun_tint);
}

void SceneRenderer::use_surface(const Surface& s, int lamps) {
    if (surfaces_.use(shadows_, lamps)) set_frame_uniforms(surfaces_.current());
    ShaderProgram& p = surfaces_.current();
    p.set("u_model", s.model);
    p.set("u_normal_matrix", s.normal_matrix);
    set_material(p, *s.material);
    lights_.apply_near(p, surfaces_.slots());
}

void SceneRenderer::draw_shadow_map(Scene& scene, const View& v) {
    mat4 light_view_projection = shadow_map_.place(v.eye + v.forward * (ShadowMap::kHalfExtent * 0.6f), lights_.to_sun);
    shadow_map_.begin();
    glEnable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE); // both faces: thin boxes and planes cast too
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1.5f, 2.0f);
    depth_.use();
    depth_.set("u_view_proj", light_view_projection);
    for (MeshRenderer* r : scene.components_of<MeshRenderer>()) {
        if (!r->enabled() || !r->castShadows) continue;
        depth_.set("u_model", r->node().world_matrix());
        meshes_[static_cast<std::size_t>(r->mesh)].draw();
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
}

void SceneRenderer::set_material(ShaderProgram& p, const Material& m) {
    p.set("u_albedo", rgb(m.color));
    p.set("u_emission", m.emits() ? rgb(m.emissionColor) : vec3(0.0f));
    p.set("u_uv_transform", vec4(m.textureScale, m.textureOffset));
    glBindTexture(GL_TEXTURE_2D, textures_.texture(m.texture));
}

void SceneRenderer::sort_meshes(Scene& scene, const View& v) {
    order_.clear();
    for (MeshRenderer* r : scene.components_of<MeshRenderer>()) {
        if (!r->enabled()) continue;
        vec3 centre = r->node().position();
        // Near things first so the depth test spares the pixels they hide; planes (ground
        // layers) after everything, the highest first, so a yard laid on the grass hides it.
        float key = r->mesh == MeshShape::Plane ? 1e9f - centre.y : glm::distance(centre, v.eye);
        order_.emplace_back(key, r);
    }
    std::sort(order_.begin(), order_.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
}

void SceneRenderer::draw_meshes(Scene& scene, const View& v) {
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    sort_meshes(scene, v);
    Frustum frustum(v.view_projection);
    const Material plain;
    for (auto& [key, r] : order_) {
        mat4 model = r->node().world_matrix();
        vec3 s = r->node().lossy_scale();
        float scale = std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)});
        if (!frustum.sees(vec3(model[3]), bounding_radius(r->mesh) * scale)) continue;
        glm::mat3 linear(model);
        float det = glm::determinant(linear);
        if (std::fabs(det) < 1e-12f) continue; // scaled flat to nothing: nothing to see, and no normals
        glFrontFace(det < 0.0f ? GL_CCW : GL_CW); // a mirrored node turns its faces inside out
        Surface surface{model, glm::transpose(glm::inverse(linear)), r->shared_material() ? r->shared_material().get() : &plain};
        draw_with_lights(*r, surface, scale, frustum);
        ++drawn_meshes_;
    }
    glFrontFace(GL_CW);
}

void SceneRenderer::draw_with_lights(const MeshRenderer& r, const Surface& s, float scale, const Frustum& frustum) {
    const GpuMesh& mesh = meshes_[static_cast<std::size_t>(r.mesh)];
    if (r.mesh != MeshShape::Plane) {
        use_surface(s, lights_.pick_near(vec3(s.model[3]), bounding_radius(r.mesh) * scale));
        return mesh.draw();
    }
    // A plane (the ground) covers most of the picture: tile by tile, each with its own lamps.
    float tile_radius = bounding_radius(MeshShape::Plane) / kPlaneTiles * scale;
    for (int t = 0; t < kPlaneTiles * kPlaneTiles; ++t) {
        vec3 centre = vec3(s.model * vec4(plane_tile_centre(t), 1.0f));
        if (!frustum.sees(centre, tile_radius)) continue;
        use_surface(s, lights_.pick_near(centre, tile_radius));
        mesh.draw_range(t * 6, 6);
    }
}

void SceneRenderer::draw_lines(Scene& scene, const View& v) {
    glDisable(GL_CULL_FACE);
    const Material plain;
    for (LineRenderer* line : scene.components_of<LineRenderer>()) {
        if (!line->enabled()) continue;
        scratch_.vertices.clear(), scratch_.indices.clear();
        add_ribbon(*line, v.eye, scratch_);
        if (scratch_.indices.empty()) continue;
        // Thin ropes: the sun and the ambient light are enough.
        use_surface({mat4(1.0f), glm::mat3(1.0f), line->shared_material() ? line->shared_material().get() : &plain}, 0);
        dynamic_.upload(scratch_, true);
        dynamic_.draw();
    }
}

void SceneRenderer::draw_texts(Scene& scene) {
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    text_.use();
    set_frame_uniforms(text_);
    text_.set("u_uv_transform", vec4(1, 1, 0, 0));
    glBindTexture(GL_TEXTURE_2D, font_.texture());
    for (TextMesh* t : scene.components_of<TextMesh>()) {
        if (!t->enabled() || t->text.empty()) continue;
        scratch_.vertices.clear(), scratch_.indices.clear();
        font_.layout(t->text, t->characterSize, t->anchor, scratch_);
        text_.set("u_model", t->node().world_matrix());
        text_.set("u_albedo", rgb(t->color));
        dynamic_.upload(scratch_, true);
        dynamic_.draw();
    }
    glDisable(GL_BLEND);
}

void SceneRenderer::prepare_sky(const Look& look) {
    SkyKey key{look.sky, look.sky_tint, lights_.to_sun};
    if (baked_sky_ == key) return;
    baked_sky_ = key;
    const SkyPalette& p = sky_palette(look.sky);
    sky_bake_.use();
    sky_bake_.set("u_zenith", p.zenith * look.sky_tint);
    sky_bake_.set("u_horizon", p.horizon * look.sky_tint);
    sky_bake_.set("u_ground", p.ground * look.sky_tint);
    sky_bake_.set("u_sun_dir", lights_.to_sun);
    sky_bake_.set("u_sun_disc", p.sun_disc);
    sky_bake_.set("u_clouds", p.clouds);
    sky_bake_.set("u_exposure", kExposure);
    sky_bake_.set("u_cloud_noise", 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, textures_.clouds());
    sky_cube_.bake(sky_bake_, empty_vao_);
}

void SceneRenderer::draw_sky(const Look& look, const View& v) {
    const SkyPalette& p = sky_palette(look.sky);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    sky_.use();
    sky_.set("u_inverse_view_proj", glm::inverse(v.view_projection));
    sky_.set("u_sun_dir", lights_.to_sun);
    sky_.set("u_disc_color", display_color(p.sun_disc * 12.0f * kExposure));
    sky_.set("u_cos_inner", p.sun_size > 0.0f ? std::cos(p.sun_size) : 2.0f); // no disc: never inside
    sky_.set("u_cos_outer", p.sun_size > 0.0f ? std::cos(p.sun_size * 1.15f) : 2.0f);
    sky_.set("u_sky", 0);
    glBindTexture(GL_TEXTURE_CUBE_MAP, sky_cube_.texture());
    glBindVertexArray(empty_vao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glDepthMask(GL_TRUE);
}

} // namespace engine::gl
