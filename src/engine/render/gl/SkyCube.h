#pragma once
// The sky baked into a cube map: drawing the gradient and clouds for every pixel of every frame
// is costly on a software rasteriser, so they are drawn once per sky (look, tint or sun
// direction) into six small faces and looked up afterwards.
#include "engine/core/Math.h"
#include "engine/render/gl/Gl.h"
#include "engine/render/gl/ShaderProgram.h"

namespace engine::gl {

class SkyCube {
public:
    static constexpr int kFaceSize = 256; ///< texels per face side

    SkyCube() = default;
    ~SkyCube();
    SkyCube(const SkyCube&) = delete;
    SkyCube& operator=(const SkyCube&) = delete;

    void create();
    /// Draws the six faces with `bake` (in use, its sky uniforms set); `empty_vao` draws the
    /// full-screen triangle. Leaves the framebuffer unbound.
    void bake(ShaderProgram& bake, GLuint empty_vao) const;
    GLuint texture() const { return texture_; }

private:
    GLuint fbo_ = 0, texture_ = 0;
};

} // namespace engine::gl
