/*
 * Paints the tiling material textures and the cloud noise from integer hashes, without image
 * files. texture_pixels asks texel for the colour at each pixel's centre, and several kinds mix
 * smooth fractal noise with a hash per pixel for grain. The constructor starts make_pixels in the
 * background, which also builds the mip chains and calls no GL. create then waits for that result
 * and uploads it, so it must run once, with the context current. After that the destructor needs
 * the context too, to delete the textures.
 */
#include "engine/render/gl/ProceduralTextures.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Background.h"
#include "engine/render/gl/MipChain.h"

namespace engine::gl {
namespace {

/// A repeatable hash of a lattice point to [0, 1).
float hash(int x, int y, int seed) {
    // Unsigned products wrap around by definition, where int would overflow.
    std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u +
                      static_cast<std::uint32_t>(seed) * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    // Keeps 24 bits, as many as a float holds exactly, and divides by 2^24, so the result never
    // reaches 1.
    return static_cast<float>((h ^ (h >> 16)) & 0xffffffu) / 16777216.0f;
}

/// Value noise that tiles every `period` lattice cells.
float noise(float x, float y, int period, int seed) {
    int xi = static_cast<int>(std::floor(x)), yi = static_cast<int>(std::floor(y));
    float fx = x - static_cast<float>(xi), fy = y - static_cast<float>(yi);
    // Lattice points wrap at the period: with a period of 8, cell 7 blends points 7 and 0, so
    // opposite edges of the texture meet. The remainder of a negative number is negative, so x and
    // y should be 0 or more.
    int x0 = xi % period, x1 = (xi + 1) % period, y0 = yi % period, y1 = (yi + 1) % period;
    float a = hash(x0, y0, seed), b = hash(x1, y0, seed), c = hash(x0, y1, seed), d = hash(x1, y1, seed);
    // These weights have no slope at either end, so the lattice does not show as creases between
    // cells.
    float sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
    float top = a + (b - a) * sx, bottom = c + (d - c) * sx;
    return top + (bottom - top) * sy;
}

/// Four octaves of tiling noise at texture coordinate (u, v) in [0, 1).
float fractal(float u, float v, int base, int seed) {
    float sum = 0, weight = 0.5f, total = 0;
    // The period doubles along with the frequency, so each octave tiles by itself. The weights
    // 1/2, 1/4, 1/8 and 1/16 add up to 0.9375, and dividing by their total brings the sum back to
    // the range of the noise.
    for (int octave = 0, period = base; octave < 4; ++octave, period *= 2, weight *= 0.5f) {
        sum += noise(u * static_cast<float>(period), v * static_cast<float>(period), period, seed + octave) * weight;
        total += weight;
    }
    return sum / total;
}

// Grey level of the asphalt: broad patches from the noise plus a grain per pixel, where the few
// hashes above 0.985 become bright chips instead of faint grain.
float asphalt(float u, float v, int x, int y) {
    float n = fractal(u, v, 8, 11), grain = hash(x, y, 5);
    return 0.32f + 0.18f * n + (grain > 0.985f ? 0.25f : grain * 0.06f);
}

/// Whether (u, v) of the road tile lies on a marking: edge lines 0.16 m in from each side, and
/// a centre line of 3 m dashes with 2 m gaps that meet the next tile's.
bool road_marking(float u, float v) {
    auto within = [](float t, float a, float b) { return t >= a && t < b; };
    bool edge = within(u, 0.04f, 0.06f) || within(u, 0.94f, 0.96f);
    // A 3 m dash is 0.3 of v, so the tile is 10 m long; the 0.1 left free at each end joins the
    // neighbour's into one 2 m gap.
    bool dash = within(u, 0.491f, 0.509f) && (within(v, 0.1f, 0.4f) || within(v, 0.6f, 0.9f));
    return edge || dash;
}

vec3 road(float u, float v, int x, int y) {
    float g = asphalt(u, v, x, y) * 0.8f;
    if (!road_marking(u, v)) return vec3(g, g, g * 1.02f);
    // The factor on u has to be a whole number, or the wear would break at the tile's edge.
    float wear = fractal(u * 3.0f, v, 16, 7); // worn paint shows the asphalt through
    // Wear up to 0.55 leaves the paint whole, 0.75 mixes in half asphalt, and the cap of 0.7 keeps
    // some paint everywhere.
    return glm::mix(vec3(0.92f, 0.92f, 0.88f), vec3(g), std::clamp((wear - 0.55f) * 2.5f, 0.0f, 0.7f));
}

// Noise of 32 cells makes the stones, a hash per pixel the grit, and noise of 4 cells shifts the
// tone over wide patches.
vec3 gravel(float u, float v, int x, int y) {
    float stones = fractal(u, v, 32, 17), fine = hash(x, y, 23), tone = fractal(u, v, 4, 29);
    float g = 0.42f + 0.35f * stones + 0.12f * (fine - 0.5f);
    return vec3(0.58f, 0.53f, 0.46f) * g + vec3(0.05f, 0.04f, 0.02f) * tone;
}

/// A cast slab with a dark joint along two of its edges, so tiles read as a slab pattern.
vec3 concrete(float u, float v, int x, int y) {
    float n = fractal(u, v, 8, 41), speck = hash(x, y, 43);
    float g = 0.68f + 0.12f * n + 0.05f * (speck - 0.5f);
    // At 256 pixels this darkens the first two columns and rows; the neighbouring tiles supply the
    // joints on the other two sides.
    if (u < 0.008f || v < 0.008f) g *= 0.55f;
    return vec3(g, g * 0.99f, g * 0.96f);
}

vec3 texel(TextureKind kind, float u, float v, int x, int y) {
    switch (kind) {
    case TextureKind::Checker: return vec3(((int(u * 8) + int(v * 8)) & 1) ? 0.95f : 0.6f);
    case TextureKind::Stripes: {
        // Along either axis u + v passes through four whole periods per tile, so the diagonals
        // carry on into the next one.
        float s = std::fmod((u + v) * 4.0f, 1.0f); // diagonal hazard stripes
        return vec3(s < 0.5f ? 0.95f : 0.12f);
    }
    case TextureKind::Asphalt: {
        float g = asphalt(u, v, x, y);
        return vec3(g, g, g * 1.02f);
    }
    case TextureKind::Grass: {
        float n = fractal(u, v, 4, 3), blade = hash(x, y, 9);
        float g = 0.55f + 0.35f * n + 0.15f * (blade - 0.5f);
        return vec3(0.32f, 0.55f, 0.2f) * g + vec3(0.08f, 0.05f, 0.0f) * (1.0f - n);
    }
    case TextureKind::Road: return road(u, v, x, y);
    case TextureKind::Gravel: return gravel(u, v, x, y);
    case TextureKind::Concrete: return concrete(u, v, x, y);
    case TextureKind::None: break;
    }
    return vec3(1.0f);
}

} // namespace

std::vector<std::uint8_t> texture_pixels(TextureKind kind, int size) {
    std::vector<std::uint8_t> out(static_cast<std::size_t>(size * size * 4));
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            vec3 c = texel(kind, (static_cast<float>(x) + 0.5f) / size, (static_cast<float>(y) + 0.5f) / size, x, y);
            std::uint8_t* p = &out[static_cast<std::size_t>((y * size + x) * 4)];
            // The clamp comes first because converting an out-of-range float to a byte is
            // undefined; the added half rounds, so 0.5 becomes 128.
            for (int i = 0; i < 3; ++i) p[i] = static_cast<std::uint8_t>(std::clamp(c[i], 0.0f, 1.0f) * 255.0f + 0.5f);
            p[3] = 255;
        }
    return out;
}

std::vector<std::uint8_t> cloud_pixels(int size) {
    std::vector<std::uint8_t> out(static_cast<std::size_t>(size * size));
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            float n = fractal((static_cast<float>(x) + 0.5f) / size, (static_cast<float>(y) + 0.5f) / size, 4, 21);
            out[static_cast<std::size_t>(y * size + x)] = static_cast<std::uint8_t>(std::clamp(n, 0.0f, 1.0f) * 255.0f);
        }
    return out;
}

namespace {

void set_repeat_filters(GLenum target) {
    // One mip level per lookup: far cheaper than trilinear on a software rasteriser, and hardly visible.
    glTexParameteri(target, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    glTexParameteri(target, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(target, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(target, GL_TEXTURE_WRAP_T, GL_REPEAT);
}

} // namespace

ProceduralTextures::Pixels ProceduralTextures::make_pixels() {
    Pixels p;
    // Sized by the number of names but indexed by enum value, so the values must run from 0
    // without gaps.
    p.layers.resize(std::size(EnumNames<TextureKind>::names));
    for (auto& [kind, name] : EnumNames<TextureKind>::names)
        p.layers[static_cast<std::size_t>(layer(kind))] = make_mips(texture_pixels(kind, kSize), {kSize, kSize}, 4, true);
    // The noise is a plain quantity and not a colour, so its mips are averaged without the sRGB
    // curve.
    p.clouds = make_mips(cloud_pixels(kSize), {kSize, kSize}, 1, false);
    return p;
}

ProceduralTextures::ProceduralTextures() : pixels_(in_background(make_pixels)) {}

// The names stay 0 until create has run, so an object that was never created calls no GL here.
ProceduralTextures::~ProceduralTextures() {
    if (layers_) glDeleteTextures(1, &layers_);
    if (clouds_) glDeleteTextures(1, &clouds_);
}

void ProceduralTextures::create() {
    // Blocks until the background work is done and leaves the future empty, so there is nothing
    // for a second call to take.
    const Pixels pixels = pixels_.get();
    glGenTextures(1, &layers_);
    glBindTexture(GL_TEXTURE_2D_ARRAY, layers_);
    const auto kinds = static_cast<GLsizei>(pixels.layers.size());
    const auto levels = static_cast<GLsizei>(pixels.layers.front().levels.size());
    // Every layer and level gets its storage here, since upload_mips makes storage only for a
    // GL_TEXTURE_2D. The first layer's level count serves for all, as they share one size.
    glTexStorage3D(GL_TEXTURE_2D_ARRAY, levels, GL_SRGB8_ALPHA8, kSize, kSize, kinds);
    for (GLsizei i = 0; i < kinds; ++i) upload_mips({.target = GL_TEXTURE_2D_ARRAY, .layer = i}, pixels.layers[static_cast<std::size_t>(i)]);
    set_repeat_filters(GL_TEXTURE_2D_ARRAY);
    glGenTextures(1, &clouds_);
    glBindTexture(GL_TEXTURE_2D, clouds_);
    // The default target, a GL_TEXTURE_2D stored as GL_R8, is just what the one-channel chain
    // needs.
    upload_mips({}, pixels.clouds);
    set_repeat_filters(GL_TEXTURE_2D);
}

} // namespace engine::gl
