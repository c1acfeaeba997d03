#pragma once
// Mip levels made on the CPU and uploaded level by level. Mesa's software rasteriser makes
// glGenerateMipmap's levels with a blit whose shader it compiles with LLVM first: at start-up
// that compile costs more than the textures' own pixels, and a box filter here gives the same
// levels (the blit's linear lookup at each 2 x 2 block's centre is their average). Being plain
// CPU work, the levels can be made on another thread than the GL context's.
#include <cstdint>
#include <vector>

#include "engine/render/gl/Gl.h"

namespace engine::gl {

/// Width and height of an image, pixels.
struct MipSize {
    int width = 0, height = 0;
};

/// An image of 8-bit channels and its mip levels, largest first: down to 1 x 1 for a square
/// (sides powers of two), and for an oblong down to where its short side is one pixel.
struct MipChain {
    MipSize size;     ///< of level 0
    int channels = 1; ///< bytes a pixel: 1 (red) or 4 (RGBA)
    std::vector<std::vector<std::uint8_t>> levels;
};

/// The next mip level of an image of `size` (both even) of `channels` 8-bit channels a pixel:
/// each pixel the average of a 2 x 2 block. With `srgb` the first three channels are averaged
/// as linear light (as GL filters sRGB textures), the rest as they stand.
std::vector<std::uint8_t> half_size(const std::vector<std::uint8_t>& pixels, MipSize size, int channels, bool srgb);

/// The chain of `pixels` (`size`, tightly packed).
MipChain make_mips(std::vector<std::uint8_t> pixels, MipSize size, int channels, bool srgb);

/// Where upload_mips puts a chain: the bound texture of `target`; of GL_TEXTURE_2D_ARRAY one
/// `layer`, whose levels exist already; a GL_TEXTURE_2D gets the chain's levels made, no more
/// (immutable storage: Mesa then holds exactly those), in `internal_format`.
struct MipTarget {
    GLenum target = GL_TEXTURE_2D;
    int layer = 0;
    GLenum internal_format = GL_R8;
};

/// Uploads every level of `chain`.
void upload_mips(const MipTarget& to, const MipChain& chain);

} // namespace engine::gl
