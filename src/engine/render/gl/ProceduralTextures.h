#pragma once
// The procedural main textures, made once at start-up as sRGB pixels and kept on the GPU with
// mipmaps. The texture is multiplied by the material colour; "none" is plain white.
#include <array>
#include <cstdint>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/gl/Gl.h"

namespace engine::gl {

/// RGBA8 sRGB pixels of `kind`, `size` x `size`, rows from the bottom.
std::vector<std::uint8_t> texture_pixels(TextureKind kind, int size);
/// One-channel tiling fractal noise for the sky's clouds, `size` x `size`.
std::vector<std::uint8_t> cloud_pixels(int size);

class ProceduralTextures {
public:
    static constexpr int kSize = 256; ///< width and height, pixels

    ProceduralTextures() = default;
    ~ProceduralTextures();
    ProceduralTextures(const ProceduralTextures&) = delete;
    ProceduralTextures& operator=(const ProceduralTextures&) = delete;

    void create();
    GLuint texture(TextureKind kind) const { return ids_[static_cast<std::size_t>(kind)]; }
    /// The sky's cloud noise (red channel).
    GLuint clouds() const { return ids_.back(); }

private:
    std::array<GLuint, 6> ids_{}; // one per TextureKind, then the cloud noise
};

} // namespace engine::gl
