#pragma once
// Draws a scene with OpenGL 3.3 core: the sun's shadow map (quality 2), lit meshes, line
// ribbons and 3D text into an off-screen picture (scaled down at quality 0), the sky behind
// them, then the picture into the window (its edges smoothed at quality 2). Written for Mesa's
// software rasteriser: few GL calls a draw, no uniform branches in shaders, round meshes as
// coarse as their size on screen allows.
#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/ShadowCasters.h"
#include "engine/render/gl/DrawBatches.h"
#include "engine/render/gl/DrawValues.h"
#include "engine/render/gl/FontAtlas.h"
#include "engine/render/gl/FrameLights.h"
#include "engine/render/gl/FrameTarget.h"
#include "engine/render/gl/GpuMesh.h"
#include "engine/render/gl/ModelMeshes.h"
#include "engine/render/gl/ProceduralTextures.h"
#include "engine/render/gl/Ribbons.h"
#include "engine/render/gl/ShaderProgram.h"
#include "engine/render/gl/ShadowMap.h"
#include "engine/render/gl/ShapeMeshes.h"
#include "engine/render/gl/SkyCube.h"
#include "engine/render/gl/SkyPalette.h"
#include "engine/render/gl/SurfacePrograms.h"

namespace engine {
class Scene;
class Camera;
class Material;
class MeshRenderer;
class Frustum;
class RenderSettings;
class GraphicsSettings;
}

namespace engine::gl {

class SceneRenderer {
public:
    /// Builds shaders, meshes, textures and the font (needs a current GL context).
    bool init(std::string& error);
    /// Draws `scene` (nullptr or no camera: a dark picture) into the window's `width` x `height`
    /// framebuffer.
    void render(Scene* scene, int width, int height);

    /// Meshes drawn in the last frame.
    int drawn_meshes() const { return drawn_meshes_; }

private:
    struct View {
        mat4 view, projection, view_projection;
        vec3 eye, forward;
        float pixels_per_unit; ///< pixels on screen of one world unit one unit away
        /// The radius on screen, pixels, of a sphere at `centre` of `radius`.
        float pixel_radius(vec3 centre, float radius) const {
            return radius * pixels_per_unit / std::max(glm::distance(centre, eye), 1e-3f);
        }
    };
    /// The scene's look, or the defaults when the render layer's services are not installed.
    struct Look {
        SkyLook sky = SkyLook::Clear;
        vec3 sky_tint{1.0f};
        vec3 ambient{0.55f, 0.6f, 0.68f};
        float fog = 0.004f;
        const GraphicsSettings* graphics = nullptr; ///< nullptr: the default settings
        Look() = default;
        explicit Look(Scene& scene);
    };
    /// What every program of the frame is told.
    struct Frame {
        mat4 view_projection{1.0f};
        vec3 eye{0.0f};
        Look look;
    };
    View view_of(const Camera& camera, int width, int height) const;
    void set_frame_uniforms(ShaderProgram& program) const;
    /// Uses the surface variant with or without shadows for the lamp set `lamps` (see
    /// FrameLights::reaching) and sets the uniforms of `count` draws from `values` on it.
    void use_surface(const vec4* values, int count, bool shadowed, std::uint32_t lamps);
    void use_surface(const DrawValues& d, bool shadowed, std::uint32_t lamps) { use_surface(d.packed.data(), 1, shadowed, lamps); }
    /// Draws the casters into the shadow map: the still ones only when they or the map moved.
    void draw_shadow_map(Scene& scene, const View& v);
    /// Draws this frame's casters of `layer` into the shadow map's layer bound.
    void draw_casters(ShadowCasters::Layer layer);
    /// Fills order_ with the enabled mesh renderers in drawing order.
    void sort_meshes(Scene& scene, const View& v);
    void draw_meshes(Scene& scene, const View& v);
    /// Queues the mesh or model of `r` placed by `model` (largest scale factor `scale`) into batches_.
    void queue_mesh(const MeshRenderer& r, const mat4& model, float scale, const View& v);
    /// Draws batches_ (with the surface programs) or shadow_batches_ (with the depth program).
    void draw_batches();
    void draw_shadow_batches();
    void draw_lines(Scene& scene, const View& v);
    void draw_texts(Scene& scene);
    /// Re-bakes the sky cube when the scene's sky or sun changed since the last bake.
    void prepare_sky(const Look& look);
    void draw_sky(const Look& look, const View& v);
    /// The look of a surface of `material` (nullptr: plain white).
    static SurfaceLook material_look(const Material* material);
    /// The look of a model part of `part`, drawn by a renderer holding `renderer_material`.
    static SurfaceLook part_look(const Model::Material& part, const Material* renderer_material);
    /// The draw's values for a surface of `material` (nullptr: plain white).
    static DrawValues material_values(const mat4& model, const glm::mat3& normal_matrix, const Material* material);
    /// Radius of a sphere about the renderer's node holding what it draws, at scale 1.
    float radius_of(const MeshRenderer& r);
    /// Queues the model (node) of `r` placed by `model`, whose largest scale factor is `scale`,
    /// coarse where it is small in view `v`.
    void queue_model(const MeshRenderer& r, const mat4& model, float scale, const View& v);
    void queue_model_shadow(const std::vector<ModelMeshes::Drawn>& parts, const mat4& model);
    /// `d` with the texture tiling of a plane that sizes its texture in metres (tileMetres).
    static DrawValues plane_tiling(const MeshRenderer& r, DrawValues d);
    /// Draws a plane of `model` (scaled by up to `scale`).
    void draw_plane(const mat4& model, const DrawValues& d, float scale, const Frustum& frustum);

    struct SkyKey {
        SkyLook look;
        vec3 tint, to_sun;
        bool operator==(const SkyKey&) const = default;
    };

    SurfacePrograms surfaces_;
    ShaderProgram text_, depth_, sky_, sky_bake_;
    ShapeMeshes meshes_;
    ModelMeshes models_;
    GpuMesh dynamic_;
    MeshData scratch_;
    Ribbons ribbons_;
    ProceduralTextures textures_;
    FontAtlas font_;
    ShadowMap shadow_map_;
    ShadowCasters casters_;
    SkyCube sky_cube_;
    std::optional<SkyKey> baked_sky_;
    FrameTarget target_;
    FrameLights lights_;
    Frame frame_;
    bool shadows_ = false; ///< whether this frame draws the sun's shadows
    GLuint empty_vao_ = 0;
    std::vector<std::pair<float, MeshRenderer*>> order_; // kept between frames: no allocation per frame
    DrawBatches batches_, shadow_batches_;              // the same
    int drawn_meshes_ = 0;
};

} // namespace engine::gl
