#pragma once
// The procedural main textures, made once at start-up as sRGB pixels and kept on the GPU with
// mipmaps, as the layers of one array texture: a draw picks its layer with a uniform instead of
// binding a texture (which costs a software rasteriser more than the draw itself). The texture
// is multiplied by the material colour; "none" is plain white.
#include <array>
#include <cstdint>
#include <future>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/gl/Gl.h"
#include "engine/render/gl/MipChain.h"

namespace engine::gl {

/// RGBA8 sRGB pixels of `kind`, `size` x `size`, rows from the bottom.
std::vector<std::uint8_t> texture_pixels(TextureKind kind, int size);
/// One-channel tiling fractal noise for the sky's clouds, `size` x `size`.
std::vector<std::uint8_t> cloud_pixels(int size);

class ProceduralTextures {
public:
    static constexpr int kSize = 256; ///< width and height, pixels

    /// Starts making the pixels on a thread of their own: they are ready, or nearly, by the time
    /// the window and its GL context are open.
    ProceduralTextures();
    ~ProceduralTextures();
    ProceduralTextures(const ProceduralTextures&) = delete;
    ProceduralTextures& operator=(const ProceduralTextures&) = delete;

    /// Uploads the pixels (waiting for them if need be); needs a current GL context.
    void create();
    /// The array texture, a layer per TextureKind.
    GLuint layers() const { return layers_; }
    /// The layer of `kind` in layers().
    static float layer(TextureKind kind) { return static_cast<float>(kind); }
    /// The sky's cloud noise (red channel).
    GLuint clouds() const { return clouds_; }

private:
    /// Every layer's pixels and the clouds', with their mip levels.
    struct Pixels {
        std::vector<MipChain> layers; ///< by layer()
        MipChain clouds;
    };
    static Pixels make_pixels();
    std::future<Pixels> pixels_;
    GLuint layers_ = 0, clouds_ = 0;
};

} // namespace engine::gl
