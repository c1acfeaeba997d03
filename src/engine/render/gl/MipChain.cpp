/*
 * Builds mip levels by averaging 2 x 2 blocks on the CPU and hands them to GL. make_mips applies
 * half_size to the newest level until a side is one pixel long, and upload_mips walks the finished
 * chain halving the size in the same way, so the two must keep the same rule. Only the upload
 * touches GL and needs a current context with the target texture bound. Colour bytes go through
 * two lookup tables built on first use, so averaging in linear light costs no power function per
 * pixel.
 */
#include "engine/render/gl/MipChain.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine::gl {
namespace {

float srgb_decode(float c) { return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f); }

/// sRGB byte to linear light, 0..1.
const std::array<float, 256>& srgb_to_linear() {
    // Filled on the first call only; C++ guards the set-up of a local static, so threads making
    // mips at the same time may share it.
    static const std::array<float, 256> table = [] {
        std::array<float, 256> t{};
        for (std::size_t i = 0; i < t.size(); ++i) t[i] = srgb_decode(static_cast<float>(i) / 255.0f);
        return t;
    }();
    return table;
}

/// Linear light to the nearest sRGB byte: the count of the bytes' lower rounding edges at or
/// below it (edge b lies half a step under byte b), found by halving.
std::uint8_t linear_to_srgb(float l) {
    // Byte 0 has no lower edge, hence 255 edges for 256 bytes: light below the first edge counts
    // none and gives 0, light above the last counts all and gives 255.
    static const std::array<float, 255> edges = [] {
        std::array<float, 255> e{};
        for (std::size_t b = 1; b <= e.size(); ++b) e[b - 1] = srgb_decode((static_cast<float>(b) - 0.5f) / 255.0f);
        return e;
    }();
    return static_cast<std::uint8_t>(std::upper_bound(edges.begin(), edges.end(), l) - edges.begin());
}

/// The average of channel `c` over the 2 x 2 block whose first byte is `p` in rows of `stride` bytes.
std::uint8_t average(const std::uint8_t* p, std::size_t stride, int channels, bool linear_light) {
    const std::size_t right = static_cast<std::size_t>(channels);
    const std::uint8_t* block[4] = {p, p + right, p + stride, p + stride + right};
    if (linear_light) {
        const auto& to_linear = srgb_to_linear();
        float sum = 0;
        for (const std::uint8_t* q : block) sum += to_linear[*q];
        return linear_to_srgb(sum * 0.25f);
    }
    // Bytes 1, 1, 1, 0 sum to 5 with this start and give 1, where 3 / 4 would drop to 0.
    int sum = 2; // rounds to nearest
    for (const std::uint8_t* q : block) sum += *q;
    return static_cast<std::uint8_t>(sum / 4);
}

} // namespace

std::vector<std::uint8_t> half_size(const std::vector<std::uint8_t>& pixels, MipSize size, int channels, bool srgb) {
    const MipSize half{size.width / 2, size.height / 2};
    const auto stride = static_cast<std::size_t>(size.width * channels);
    std::vector<std::uint8_t> out(static_cast<std::size_t>(half.width * half.height * channels));
    for (int y = 0; y < half.height; ++y)
        for (int x = 0; x < half.width; ++x)
            for (int c = 0; c < channels; ++c) {
                // Adding c lands on the wanted channel of pixel (2x, 2y); average then steps by
                // whole pixels and rows, so it stays on that channel.
                const std::uint8_t* p = &pixels[static_cast<std::size_t>(2 * y) * stride + static_cast<std::size_t>(2 * x * channels + c)];
                out[static_cast<std::size_t>((y * half.width + x) * channels + c)] = average(p, stride, channels, srgb && c < 3);
            }
    return out;
}

MipChain make_mips(std::vector<std::uint8_t> pixels, MipSize size, int channels, bool srgb) {
    MipChain chain{size, channels, {}};
    chain.levels.push_back(std::move(pixels));
    // A 256 x 256 image gets nine levels; an 8 x 2 one gets two, 8 x 2 and 4 x 1.
    for (; size.width > 1 && size.height > 1; size = {size.width / 2, size.height / 2})
        chain.levels.push_back(half_size(chain.levels.back(), size, channels, srgb));
    return chain;
}

void upload_mips(const MipTarget& to, const MipChain& chain) {
    const GLenum format = chain.channels == 1 ? GL_RED : GL_RGBA;
    const auto levels = static_cast<GLsizei>(chain.levels.size());
    // Immutable storage can be given to a texture only once, so a GL_TEXTURE_2D has to arrive here
    // without any.
    if (to.target == GL_TEXTURE_2D) glTexStorage2D(to.target, levels, to.internal_format, chain.size.width, chain.size.height);
    // GL's default expects rows padded to 4 bytes, which would misread the small one-channel
    // levels: a row of 2 pixels is just 2 bytes here.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    MipSize size = chain.size;
    for (GLint level = 0; level < levels; ++level, size = {size.width / 2, size.height / 2}) {
        const std::uint8_t* pixels = chain.levels[static_cast<std::size_t>(level)].data();
        if (to.target == GL_TEXTURE_2D_ARRAY)
            glTexSubImage3D(to.target, level, 0, 0, to.layer, size.width, size.height, 1, format, GL_UNSIGNED_BYTE, pixels);
        else
            glTexSubImage2D(to.target, level, 0, 0, size.width, size.height, format, GL_UNSIGNED_BYTE, pixels);
    }
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
}

} // namespace engine::gl
