#pragma once
// A mesh on the GPU: vertex array with positions (0), normals (1), texture coordinates (2) and
// baked sky occlusion (3).
// Static meshes are uploaded once; dynamic ones (ribbons, text) are refilled every frame.
#include <utility>

#include "engine/render/gl/Gl.h"
#include "engine/render/gl/MeshData.h"

namespace engine::gl {

class GpuMesh {
public:
    GpuMesh() = default;
    ~GpuMesh();
    GpuMesh(const GpuMesh&) = delete;
    GpuMesh& operator=(const GpuMesh&) = delete;

    /// Uploads `data` (replacing what was there); `dynamic` for data refilled every frame.
    void upload(const MeshData& data, bool dynamic = false);
    void draw() const;
    /// Draws `instances` copies at once (gl_InstanceID tells them apart).
    void draw_instanced(int instances) const;
    /// Draws `count` indices from index `first`.
    void draw_range(int first, int count) const;
    /// Mesh draw calls since the last call, for the frame-time overlay; starts counting again.
    static int take_draw_calls() { return std::exchange(draw_calls_, 0); }
    bool empty() const { return count_ == 0; }

private:
    void create();
    GLuint vao_ = 0, vbo_ = 0, ebo_ = 0;
    GLsizei count_ = 0;
    static int draw_calls_; // one GL context per process
};

} // namespace engine::gl
