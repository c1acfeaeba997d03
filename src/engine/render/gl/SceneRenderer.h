#pragma once
// Draws a scene with OpenGL 3.3 core: the sun's shadow map (quality 2), lit meshes, line
// ribbons and 3D text into an off-screen picture (multisampled from quality 1, scaled down at
// quality 0), the sky behind them, then the picture into the window.
#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/gl/FontAtlas.h"
#include "engine/render/gl/FrameLights.h"
#include "engine/render/gl/FrameTarget.h"
#include "engine/render/gl/GpuMesh.h"
#include "engine/render/gl/ProceduralTextures.h"
#include "engine/render/gl/ShaderProgram.h"
#include "engine/render/gl/ShadowMap.h"
#include "engine/render/gl/SkyCube.h"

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
    };
    View view_of(const Camera& camera, int width, int height) const;
    void set_frame_uniforms(Scene& scene, const View& v, bool shadows);
    void draw_shadow_map(Scene& scene, const View& v);
    /// Fills order_ with the enabled mesh renderers in drawing order.
    void sort_meshes(Scene& scene, const View& v);
    void draw_meshes(Scene& scene, const View& v);
    void draw_lines(Scene& scene, const View& v);
    void draw_texts(Scene& scene);
    /// Re-bakes the sky cube when the scene's sky or sun changed since the last bake.
    void prepare_sky(Scene& scene);
    void draw_sky(Scene& scene, const View& v);
    void set_material(const Material& m);
    void draw_with_lights(const MeshRenderer& r, const mat4& model, float scale, const Frustum& frustum);

    struct SkyKey {
        SkyLook look;
        vec3 tint, to_sun;
        bool operator==(const SkyKey&) const = default;
    };

    ShaderProgram surface_, depth_, sky_, sky_bake_;
    std::array<GpuMesh, 6> meshes_;
    GpuMesh dynamic_;
    MeshData scratch_;
    ProceduralTextures textures_;
    FontAtlas font_;
    ShadowMap shadow_map_;
    SkyCube sky_cube_;
    std::optional<SkyKey> baked_sky_;
    FrameTarget target_;
    FrameLights lights_;
    GLuint empty_vao_ = 0;
    std::vector<std::pair<float, MeshRenderer*>> order_; // kept between frames: no allocation per frame
    int drawn_meshes_ = 0;
};

} // namespace engine::gl
