/*
 * Draws a scene as its current camera sees it, from shadow map to finished picture. render gathers
 * the lights, refreshes the shadow map and the baked sky when they need it, then draws meshes,
 * lines, sky and texts into the target and presents it. Meshes are culled, sorted and queued in
 * batches that share a mesh, lamps, shadowing and winding; planes are drawn tile by tile after
 * them. What holds for the whole frame sits in frame_, shadows_ and lights_, which the drawing
 * methods read, so render must set them first. init has to succeed before any of it.
 */
#include "engine/render/gl/SceneRenderer.h"

#include <algorithm>
#include <bit>
#include <cmath>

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

// Used for the surfaces, the baked sky and the sun's disc alike, so that their brightness agrees.
constexpr float kExposure = 1.1f;
constexpr int kShadowUnit = 1; ///< texture unit of the shadow map
constexpr float kOutlinePixels = 0.75f;      ///< how far a round mesh's outline may stray on screen
constexpr float kShadowOutlineTexels = 1.5f; ///< and in the shadow map
/// A model whose bounding sphere's radius on screen (or in the shadow map) is below this many
/// pixels (texels) is drawn from its coarse copy, when it has one.
constexpr float kCoarsePixels = 64.0f;

/// The parts to draw of `node` at `pixel_radius` on screen.
const std::vector<ModelMeshes::Drawn>& parts_at(const ModelMeshes::Node& node, float pixel_radius) {
    // A node without coarse parts keeps its full ones at any size.
    return pixel_radius < kCoarsePixels && !node.coarse.empty() ? node.coarse : node.parts;
}

vec3 rgb(Color c) { return to_linear(vec3(c.r, c.g, c.b)); }

/// The largest factor of the node's scale: a sphere about it grows by this much.
float max_scale(const Node& node) {
    // Mirroring makes a factor negative, so the sizes are compared: a scale of (-3, 1, 1) gives 3.
    vec3 s = node.lossy_scale();
    return std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)});
}

} // namespace

// Without a RenderSettings service the members keep their initial values. graphics points into the
// service, so a Look must not outlive it.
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

// The chain stops at the first program that fails to build, before the meshes, textures and sky
// cube are created. A true result can still come with a message in error, when only the font is
// missing.
bool SceneRenderer::init(std::string& error) {
    if (!surfaces_.build(error) ||
        !text_.build("text", shaders::kSurfaceVertex, shaders::kTextFragment, error) ||
        !depth_.build("shadow", shaders::kShadowVertex, shaders::kShadowFragment, error) ||
        !sky_.build("sky", shaders::kSkyVertex, shaders::kSkyFragment, error) ||
        !target_.init(error) ||
        !sky_bake_.build("sky bake", shaders::kSkyVertex, shaders::kSkyBakeFragment, error))
        return false;
    meshes_.create();
    textures_.create();
    sky_cube_.create();
    // Core-profile GL refuses to draw without a vertex array, even when no vertex data is read, as
    // for the sky.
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
    // For a perspective camera projection[1][1] is 1 / tan(half the vertical view angle), so this
    // is how many pixels one unit spans at distance 1. With 90 degrees and 1080 rows it is 540,
    // and a radius of 1 at distance 10 covers about 54 pixels.
    v.pixels_per_unit = v.projection[1][1] * static_cast<float>(height) * 0.5f;
    v.eye = camera.node().position();
    v.forward = camera.node().forward();
    return v;
}

void SceneRenderer::render(Scene* scene, int width, int height) {
    Camera* camera = scene ? Camera::current(*scene) : nullptr;
    drawn_meshes_ = 0;
    // Nothing to show or no area to show it in: the window is cleared to near black, with sizes of
    // at least one pixel.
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
    // A small window at a low scale could truncate to 0, so at least one pixel is kept each way.
    int w = std::max(1, static_cast<int>(static_cast<float>(width) * g.render_scale()));
    int h = std::max(1, static_cast<int>(static_cast<float>(height) * g.render_scale()));
    View v = view_of(*camera, w, h);
    // Comes before the shadows and the sky, which both use the sun found here.
    lights_.gather(*scene, v.eye, v.forward);
    // Settled once a frame; the meshes, planes and lines all read it later.
    shadows_ = g.shadows() && lights_.sun && lights_.sun->shadows;
    if (shadows_) draw_shadow_map(*scene, v);
    else shadow_map_.release(); // nothing held while shadows are off
    prepare_sky(look);
    target_.begin(w, h, w == width && h == height && !g.smooth_edges());
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    // Unlike GL's default, this lets through a fragment at exactly the cleared depth of 1.
    glDepthFunc(GL_LEQUAL);
    glActiveTexture(GL_TEXTURE0 + kShadowUnit);
    glBindTexture(GL_TEXTURE_2D, shadow_map_.texture());
    // Unit 0 is left active because the later texture binds do not choose a unit themselves.
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D_ARRAY, textures_.layers());
    // Filled before the first surface is drawn, since set_frame_uniforms reads from it.
    frame_ = {v.view_projection, v.eye, look};
    surfaces_.new_frame();
    draw_meshes(*scene, v);
    draw_lines(*scene, v);
    // Follows the solid things, so the depth test can spare the sky's pixels behind them, and
    // precedes the texts, which blend with whatever is already there.
    draw_sky(look, v);
    draw_texts(*scene);
    target_.present(width, height, g.smooth_edges());
}

// Uniform values belong to one program, so every program that draws surfaces or text needs its own
// copy of the frame's values.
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
    // Both samplers can name unit 0 because a unit keeps a separate binding for each kind of
    // texture: the array for surfaces, a 2D one for glyphs.
    p.set("u_glyphs", 0);
    p.set("u_shadow_map", kShadowUnit);
    p.set("u_shadow_matrix", shadow_map_.lookup());
    lights_.apply_sun(p, sky.sun_tint);
}

// Picks the surface program by shadowing, texture and number of lamps, then sets the values of
// `count` instances lying in a row at `values`. Each bit of `lamps` stands for one lamp, so 1011
// in binary asks for a program with three. The frame's uniforms are set only when use reports that
// the program needs them.
void SceneRenderer::use_surface(const vec4* values, int count, bool shadowed, std::uint32_t lamps) {
    if (surfaces_.use(shadowed, DrawValues::textured(values), std::popcount(lamps))) set_frame_uniforms(surfaces_.current());
    DrawValues::apply(surfaces_.current(), values, count);
    lights_.apply(surfaces_.current(), lamps, surfaces_.slots());
}

// Notes every renderer as a caster or not, then redraws just the layers that need it: the still
// casters when finish asks for them, the moving ones whenever there are any.
void SceneRenderer::draw_shadow_map(Scene& scene, const View& v) {
    shadow_map_.create();
    // The centre lies ahead of the eye by 0.6 of the half extent, so more of the map falls on what
    // the camera looks at and less behind it.
    bool map_moved = shadow_map_.place(v.eye + v.forward * (ShadowMap::kHalfExtent * 0.6f), lights_.to_sun);
    casters_.begin();
    for (MeshRenderer* r : scene.components_of<MeshRenderer>()) {
        mat4 model = r->node().world_matrix();
        float radius = radius_of(*r) * max_scale(r->node());
        // Renderers that cast nothing are noted too, with false as the last argument, instead of
        // being skipped.
        casters_.note(*r, model, radius, r->enabled() && r->castShadows && shadow_map_.covers(vec3(model[3]), radius));
    }
    glEnable(GL_DEPTH_TEST);
    // The faces turned to the sun only (the nearest, so the same depths as with all): half the triangles.
    glCullFace(GL_BACK);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Stores depths slightly farther from the sun, more so on slopes, or lit surfaces would shade
    // themselves in stripes through rounding.
    glPolygonOffset(1.5f, 2.0f);
    depth_.use();
    depth_.set("u_view_proj", shadow_map_.view_projection());
    // finish has to know whether the map moved, since a still layer drawn from the old place no
    // longer fits.
    if (casters_.finish(map_moved)) {
        shadow_map_.begin_still();
        draw_casters(ShadowCasters::Layer::Still);
    }
    if (casters_.any_moving()) {
        shadow_map_.begin_moving();
        draw_casters(ShadowCasters::Layer::Moving);
    } else {
        shadow_map_.use_still();
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
    glFrontFace(GL_CW);
}

// Draws the casters of one layer into the map that draw_shadow_map has begun, with depth_ in use.
// Planes are drawn at once, the other shapes and model parts are collected and drawn at the end.
void SceneRenderer::draw_casters(ShadowCasters::Layer layer) {
    shadow_batches_.clear();
    for (const ShadowCasters::Caster& c : casters_.casters()) {
        if (c.layer != layer) continue;
        const MeshRenderer& r = *c.renderer;
        shadow_map_.add_caster(vec3(c.model[3]), c.radius);
        if (r.model) {
            // Dividing by the size of a texel turns the world radius into texels, the measure the
            // detail choice works in here.
            queue_model_shadow(parts_at(models_.get(r.model), c.radius / ShadowMap::kTexel), c.model);
            continue;
        }
        // A negative determinant means the matrix mirrors, which reverses the winding of the
        // triangles.
        bool mirrored = glm::determinant(glm::mat3(c.model)) < 0.0f;
        // Its outline no finer than the map's texels, within the width of the soft shadow edge.
        const GpuMesh& mesh = meshes_.get(r.mesh, c.radius / ShadowMap::kTexel, kShadowOutlineTexels);
        if (r.mesh != MeshShape::Plane) {
            shadow_batches_.add({&mesh, 0, false, mirrored}, DrawValues(c.model, glm::mat3(1.0f), {}));
            continue;
        }
        // Stays off only until draw_shadow_batches, which turns culling back on for the closed
        // shapes.
        glDisable(GL_CULL_FACE); // one-sided: it casts from either side
        DrawValues(c.model, glm::mat3(1.0f), {}).apply(depth_);
        mesh.draw();
    }
    draw_shadow_batches();
}

// Tests the combined matrix of each part, because a part's own transform may mirror it: a mirrored
// part in a mirrored node comes out unmirrored.
void SceneRenderer::queue_model_shadow(const std::vector<ModelMeshes::Drawn>& parts, const mat4& model) {
    for (const ModelMeshes::Drawn& d : parts) {
        mat4 m = model * d.transform;
        shadow_batches_.add({d.mesh, 0, false, glm::determinant(glm::mat3(m)) < 0.0f}, DrawValues(m, glm::mat3(1.0f), {}));
    }
}

void SceneRenderer::draw_shadow_batches() {
    shadow_batches_.finish();
    glEnable(GL_CULL_FACE);
    for (const DrawBatches::Batch& b : shadow_batches_.batches()) {
        // Front faces are clockwise; swapping the rule for mirrored meshes keeps the culling on
        // their far side.
        glFrontFace(b.key.mirrored ? GL_CCW : GL_CW);
        DrawValues::apply(depth_, shadow_batches_.values(b.first), b.count);
        b.key.mesh->draw_instanced(b.count);
    }
}

// Measured at scale 1, so callers multiply by max_scale. For a model this may be the first use,
// which uploads it.
float SceneRenderer::radius_of(const MeshRenderer& r) {
    return r.model ? models_.get(r.model).radius : bounding_radius(r.mesh);
}

void SceneRenderer::sort_meshes(Scene& scene, const View& v) {
    // Cleared and not rebuilt, so the list keeps its memory from frame to frame.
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
    batches_.clear();
    bool batched = false; // everything but the planes is batched and drawn when the first plane (they sort last) comes
    for (auto& [key, r] : order_) {
        mat4 model = r->node().world_matrix();
        float scale = max_scale(r->node());
        if (!frustum.sees(vec3(model[3]), radius_of(*r) * scale)) continue;
        // Counts what passes the frustum test, including meshes skipped further on for being flat.
        ++drawn_meshes_;
        if (r->model || r->mesh != MeshShape::Plane) {
            queue_mesh(*r, model, scale, v);
            continue;
        }
        // exchange returns the old value, so the batches are drawn before the first visible plane
        // and not again for the next ones.
        if (!std::exchange(batched, true)) draw_batches();
        glm::mat3 linear(model);
        float det = glm::determinant(linear);
        if (std::fabs(det) < 1e-12f) continue; // scaled flat to nothing: nothing to see, and no normals
        glFrontFace(det < 0.0f ? GL_CCW : GL_CW);
        // The inverse transpose keeps normals perpendicular under uneven scale: stretching x by 2
        // halves the x of a normal, where the plain matrix would double it and tilt the normal the
        // wrong way.
        DrawValues d = material_values(model, glm::transpose(glm::inverse(linear)), r->shared_material().get());
        draw_plane(model, plane_tiling(*r, d), scale, frustum);
    }
    // With no plane drawn, the queued meshes are still waiting.
    if (!batched) draw_batches();
    glFrontFace(GL_CW);
}

void SceneRenderer::queue_mesh(const MeshRenderer& r, const mat4& model, float scale, const View& v) {
    if (r.model) return queue_model(r, model, scale, v);
    glm::mat3 linear(model);
    float det = glm::determinant(linear);
    if (std::fabs(det) < 1e-12f) return; // scaled flat to nothing: nothing to see, and no normals
    vec3 centre(model[3]);
    float radius = bounding_radius(r.mesh) * scale;
    // The key holds what must be equal for meshes to share one draw call; matrices and material
    // travel with each instance. The radius in pixels picks the level of detail.
    DrawBatches::Key key{&meshes_.get(r.mesh, v.pixel_radius(centre, radius), kOutlinePixels), lights_.reaching(centre, radius),
                         shadows_ && shadow_map_.may_shade(centre, radius), det < 0.0f};
    batches_.add(key, material_values(model, glm::transpose(glm::inverse(linear)), r.shared_material().get()));
}

void SceneRenderer::queue_model(const MeshRenderer& r, const mat4& model, float scale, const View& v) {
    const ModelMeshes::Node& node = models_.get(r.model);
    vec3 centre(model[3]);
    float radius = node.radius * scale;
    // Shadow and lamps are worked out once from the node's whole sphere and shared by its parts. A
    // part may so get a lamp that does not reach it, but none that does is left out.
    bool shadowed = shadows_ && shadow_map_.may_shade(centre, radius);
    std::uint32_t lamps = lights_.reaching(centre, radius);
    for (const ModelMeshes::Drawn& d : parts_at(node, v.pixel_radius(centre, radius))) {
        mat4 m = model * d.transform;
        glm::mat3 linear(m);
        float det = glm::determinant(linear);
        // Only the flat part is skipped; the node's other parts are still queued.
        if (std::fabs(det) < 1e-12f) continue;
        batches_.add({d.mesh, lamps, shadowed, det < 0.0f},
                     DrawValues(m, glm::transpose(glm::inverse(linear)), part_look(*d.material, r.shared_material().get())));
    }
}

void SceneRenderer::draw_batches() {
    // Must come before batches() and values() are read.
    batches_.finish();
    for (const DrawBatches::Batch& b : batches_.batches()) {
        glFrontFace(b.key.mirrored ? GL_CCW : GL_CW);
        use_surface(batches_.values(b.first), b.count, b.key.shadowed, b.key.lamps);
        b.key.mesh->draw_instanced(b.count);
    }
}

// Works on its own copy of the values. A tile size of zero or less in either direction leaves them
// as they were.
DrawValues SceneRenderer::plane_tiling(const MeshRenderer& r, DrawValues d) {
    if (r.tileMetres.x <= 0.0f || r.tileMetres.y <= 0.0f) return d;
    // The side is 10 units at scale 1, so a plane scaled by 4 with tiles of 4 m repeats the
    // texture 10 times.
    vec3 s = glm::abs(r.node().lossy_scale()) * (2.0f * kPlaneHalfSize);
    d.packed[7].x = s.x / r.tileMetres.x, d.packed[7].y = s.z / r.tileMetres.y;
    return d;
}

void SceneRenderer::draw_plane(const mat4& model, const DrawValues& d, float scale, const Frustum& frustum) {
    // A plane (the ground) covers much of the picture: tile by tile, each with only the lamps
    // and shadows that reach it, runs of tiles that need the same drawn at once.
    const GpuMesh& mesh = meshes_.get(MeshShape::Plane, 0.0f);
    // A tile is the whole plane shrunk by kPlaneTiles, and so is the sphere around it.
    float tile_radius = bounding_radius(MeshShape::Plane) / kPlaneTiles * scale;
    struct Run {
        int first = 0, count = 0;
        bool shadowed = false;
        std::uint32_t lamps = 0;
    } run;
    // Draws the pending run and empties it; with nothing pending it does nothing, so it can be
    // called at any break.
    auto draw_run = [&] {
        if (run.count == 0) return;
        use_surface(d, run.shadowed, run.lamps);
        // Tiles lie one after another in the index buffer: a run of tiles 2 to 5 starts at index
        // 12 and takes 24 indices.
        mesh.draw_range(run.first * kPlaneTileIndices, run.count * kPlaneTileIndices);
        run.count = 0;
    };
    for (int t = 0; t < kPlaneTiles * kPlaneTiles; ++t) {
        vec3 centre = vec3(model * vec4(plane_tile_centre(t), 1.0f));
        // A run is one unbroken range of indices, so a tile out of view has to end it.
        if (!frustum.sees(centre, tile_radius)) {
            draw_run();
            continue;
        }
        bool shadowed = shadows_ && shadow_map_.may_shade(centre, tile_radius);
        std::uint32_t lamps = lights_.reaching(centre, tile_radius);
        // A change in lamps or shadow needs other uniforms, so the run so far is drawn before this
        // tile starts a new one.
        if (run.count > 0 && (shadowed != run.shadowed || lamps != run.lamps)) draw_run();
        if (run.count == 0) run = {t, 0, shadowed, lamps};
        ++run.count;
    }
    // The loop draws a run only when something breaks it, so the last one is still pending.
    draw_run();
}

// A renderer without a material gets the look of a default Material. The emission is zero unless
// the material emits.
SurfaceLook SceneRenderer::material_look(const Material* material) {
    static const Material plain;
    const Material& m = material ? *material : plain;
    return {vec4(m.textureScale, m.textureOffset), rgb(m.color), ProceduralTextures::layer(m.texture),
            m.emits() ? rgb(m.emissionColor) : vec3(0.0f), m.metallic, m.roughness};
}

// A painted part takes colour, texture and emission from the renderer's material; an unpainted
// one, or any part when the renderer has no material, keeps the model's own look.
SurfaceLook SceneRenderer::part_look(const Model::Material& part, const Material* renderer_material) {
    if (part.paint && renderer_material) {
        SurfaceLook look = material_look(renderer_material);
        look.metallic = part.metallic, look.roughness = part.roughness; // the paint's finish is the model's
        return look;
    }
    SurfaceLook look;
    look.albedo = part.base_color, look.emission = part.emission;
    look.metallic = part.metallic, look.roughness = part.roughness;
    return look;
}

DrawValues SceneRenderer::material_values(const mat4& model, const glm::mat3& normal_matrix, const Material* material) {
    return {model, normal_matrix, material_look(material)};
}

void SceneRenderer::draw_lines(Scene& scene, const View& v) {
    // With culling off a ribbon shows whichever way its triangles wind.
    glDisable(GL_CULL_FACE);
    for (LineRenderer* line : scene.components_of<LineRenderer>()) {
        if (!line->enabled()) continue;
        scratch_.vertices.clear(), scratch_.indices.clear();
        ribbons_.add(*line, v.eye, scratch_);
        // A line of fewer than two points adds nothing.
        if (scratch_.indices.empty()) continue;
        // Thin ropes: the sun and the ambient light are enough.
        use_surface(material_values(mat4(1.0f), glm::mat3(1.0f), line->shared_material().get()), shadows_, 0u);
        // scratch_ and dynamic_ serve every line and text in turn, so each must be drawn before
        // the next one is built.
        dynamic_.upload(scratch_, true);
        dynamic_.draw();
    }
}

void SceneRenderer::draw_texts(Scene& scene) {
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    text_.use();
    // The text program is not among those use_surface looks after, so it gets the frame's values
    // here, once a frame.
    set_frame_uniforms(text_);
    glBindTexture(GL_TEXTURE_2D, font_.texture());
    for (TextMesh* t : scene.components_of<TextMesh>()) {
        if (!t->enabled() || t->text.empty()) continue;
        scratch_.vertices.clear(), scratch_.indices.clear();
        font_.layout(t->text, t->characterSize, t->anchor, scratch_);
        SurfaceLook look;
        look.albedo = rgb(t->color);
        DrawValues(t->node().world_matrix(), glm::mat3(1.0f), look).apply(text_);
        dynamic_.upload(scratch_, true);
        dynamic_.draw();
    }
    // Blending is context state and would otherwise carry over into the next frame's solid meshes.
    glDisable(GL_BLEND);
}

void SceneRenderer::prepare_sky(const Look& look) {
    SkyKey key{look.sky, look.sky_tint, lights_.to_sun};
    // The bake is repeated only when the sky's look, its tint or the sun's direction changes. Any
    // other value that comes to vary in the bake belongs in the key as well, or the old sky would
    // stay.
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
    // Replaces only the 2D binding of unit 0; render binds the array texture after this call.
    glBindTexture(GL_TEXTURE_2D, textures_.clouds());
    sky_cube_.bake(sky_bake_, empty_vao_);
}

void SceneRenderer::draw_sky(const Look& look, const View& v) {
    const SkyPalette& p = sky_palette(look.sky);
    glDisable(GL_CULL_FACE);
    // The sky is tested against depth but writes none, so it cannot hide the texts drawn after it.
    glDepthMask(GL_FALSE);
    sky_.use();
    sky_.set("u_inverse_view_proj", glm::inverse(v.view_projection));
    sky_.set("u_sun_dir", lights_.to_sun);
    sky_.set("u_disc_color", display_color(p.sun_disc * 12.0f * kExposure));
    // The limits are cosines, which shrink as the angle grows, so the outer one is the smaller
    // number; no cosine reaches 2.
    sky_.set("u_cos_inner", p.sun_size > 0.0f ? std::cos(p.sun_size) : 2.0f); // no disc: never inside
    sky_.set("u_cos_outer", p.sun_size > 0.0f ? std::cos(p.sun_size * 1.15f) : 2.0f);
    sky_.set("u_sky", 0);
    glBindTexture(GL_TEXTURE_CUBE_MAP, sky_cube_.texture());
    glBindVertexArray(empty_vao_);
    // The empty vertex array supplies no data, so the vertex shader has to place the three corners
    // itself.
    glDrawArrays(GL_TRIANGLES, 0, 3);
    // glClear obeys this mask as well: left off, the next frame's depth would not be cleared.
    glDepthMask(GL_TRUE);
}

} // namespace engine::gl
