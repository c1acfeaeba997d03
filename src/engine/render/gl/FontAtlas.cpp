/*
 * Bakes a font's glyphs into one picture on a background thread and lays text out as textured
 * quads. The constructor starts the bake; create() waits for it, takes over the glyph table and
 * uploads the pixels. Until that has succeeded there is no texture and layout() adds nothing.
 * layout() splits the text into lines, measures them all to place the block, then has each line
 * walk its UTF-8 code points through the same glyph table.
 */
#include "engine/render/gl/FontAtlas.h"

#include <algorithm>
#include <fstream>
#include <iterator>

#include <stb/stb_truetype.h> // implemented by the stb library

#include "engine/core/Background.h"
#include "engine/render/gl/MipChain.h"

namespace engine::gl {
namespace {

constexpr int kAtlasWidth = 2048;     ///< atlas width, pixels
constexpr int kAtlasHeight = 1024;    ///< atlas height, pixels: the glyphs fill two thirds
constexpr float kPixelHeight = 56.0f; ///< baked glyph size, pixels
constexpr int kFirst = 32;            ///< first code point baked
constexpr int kLast = 383;            ///< last code point baked (end of Latin Extended-A)

/// Next code point of UTF-8 `s` from `i`; malformed bytes read as '?'.
int next_code_point(std::string_view s, std::size_t& i) {
    auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    unsigned char c = byte(i++);
    if (c < 0x80) return c;
    // The lead byte tells how many bytes follow: 0xc5 gives 1, while 0x80 to 0xbf cannot start a
    // sequence and give -1.
    int extra = c >= 0xf0 ? 3 : c >= 0xe0 ? 2 : c >= 0xc0 ? 1 : -1;
    if (extra < 0 || i + static_cast<std::size_t>(extra) > s.size()) return '?';
    // The mask keeps the payload bits of the lead byte. For the bytes c5 9f it is 0x1f, leaving 5;
    // the loop then makes 5 * 64 + 31 = 351, U+015F.
    int cp = c & (0x3f >> extra);
    for (int k = 0; k < extra; ++k) {
        // The offending byte is not consumed, so the next call reads it as the start of a
        // character.
        if ((byte(i) & 0xc0) != 0x80) return '?';
        cp = (cp << 6) | (byte(i++) & 0x3f);
    }
    return cp;
}

std::vector<std::string_view> split_lines(std::string_view text) {
    std::vector<std::string_view> lines;
    // Empty text gives one empty line, and a newline at the end adds an empty last line, so both
    // count towards the block's height.
    for (std::size_t start = 0;;) {
        std::size_t end = text.find('\n', start);
        lines.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) return lines;
        start = end + 1;
    }
}

} // namespace

// Glyph places indexed by code point minus kFirst. The table has its full 352 entries from the
// start, so find() can point into it even before the bake is taken over.
struct FontAtlas::Glyphs {
    std::vector<stbtt_packedchar> chars = std::vector<stbtt_packedchar>(kLast - kFirst + 1);
    float ascent = 0, line_gap = 0;

    const stbtt_packedchar* find(int cp) const {
        // Anything outside the baked range, control characters such as tab included, is shown as
        // '?'.
        if (cp < kFirst || cp > kLast) cp = '?';
        return &chars[static_cast<std::size_t>(cp - kFirst)];
    }
};

/// The glyphs' places and their pixels with mip levels; no levels when the font cannot be read.
struct FontAtlas::Bake {
    Glyphs glyphs;
    MipChain pixels;
};

std::unique_ptr<FontAtlas::Bake> FontAtlas::bake() {
    auto baked = std::make_unique<Bake>();
    Bake& out = *baked;
    std::ifstream in(kFontFile, std::ios::binary);
    std::vector<unsigned char> font((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    stbtt_fontinfo info;
    // Returning here leaves the pixels without levels, which is how create() learns of the
    // failure.
    if (font.empty() || !stbtt_InitFont(&info, font.data(), 0)) return baked;
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&info, &ascent, &descent, &gap);
    // Font units become pixels at the baked size; this is how far the first baseline lies below
    // the block's top.
    out.glyphs.ascent = static_cast<float>(ascent) * stbtt_ScaleForPixelHeight(&info, kPixelHeight);
    std::vector<unsigned char> pixels(kAtlasWidth * kAtlasHeight);
    stbtt_pack_context pack{};
    stbtt_PackBegin(&pack, pixels.data(), kAtlasWidth, kAtlasHeight, 0, 2, nullptr);
    // Glyphs are rasterised at twice the resolution each way, while the quads stb returns stay in
    // units of the baked size.
    stbtt_PackSetOversampling(&pack, 2, 2);
    stbtt_PackFontRange(&pack, font.data(), 0, kPixelHeight, kFirst, kLast - kFirst + 1, out.glyphs.chars.data());
    stbtt_PackEnd(&pack);
    out.pixels = make_mips(std::move(pixels), {kAtlasWidth, kAtlasHeight}, 1, false);
    return baked;
}

FontAtlas::FontAtlas() : glyphs_(new Glyphs), bake_(in_background(bake)) {}

FontAtlas::~FontAtlas() {
    // Glyphs is only declared in the header, so it must be deleted here, where the type is
    // complete.
    delete glyphs_;
    if (texture_) glDeleteTextures(1, &texture_);
}

bool FontAtlas::create(std::string& error) {
    // get() uses the future up, so create() can be called only once per object.
    std::unique_ptr<Bake> baked = bake_.get();
    if (baked->pixels.levels.empty()) return error = std::string("cannot read the font ") + kFontFile, false;
    *glyphs_ = std::move(baked->glyphs);
    glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    upload_mips({}, baked->pixels);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    return true;
}

// Runs the pen over the line and drops the quads; the width is in baked pixels, still to be
// scaled.
float FontAtlas::line_width(std::string_view line) const {
    float x = 0, y = 0;
    stbtt_aligned_quad q;
    for (std::size_t i = 0; i < line.size();)
        stbtt_GetPackedQuad(glyphs_->chars.data(), kAtlasWidth, kAtlasHeight, static_cast<int>(glyphs_->find(next_code_point(line, i)) - glyphs_->chars.data()), &x, &y, &q, 0);
    return x;
}

void FontAtlas::add_line(std::string_view line, int row, vec2 corner, float scale, MeshData& out) const {
    float x = 0, y = glyphs_->ascent + static_cast<float>(row) * kPixelHeight;
    // stb's y grows downwards, so it is subtracted: at scale 0.01 a baked y of 56 ends up 0.56
    // below the corner.
    auto at = [&](float px, float py) { return vec3(corner.x + px * scale, corner.y - py * scale, 0.0f); };
    const vec3 n{0, 0, -1};
    for (std::size_t i = 0; i < line.size();) {
        int index = static_cast<int>(glyphs_->find(next_code_point(line, i)) - glyphs_->chars.data());
        stbtt_aligned_quad q;
        stbtt_GetPackedQuad(glyphs_->chars.data(), kAtlasWidth, kAtlasHeight, index, &x, &y, &q, 0);
        // Clockwise seen from -z looking along +z: bottom-left, top-left, top-right, bottom-right.
        auto first = static_cast<std::uint32_t>(out.vertices.size());
        out.vertices.push_back({at(q.x0, q.y1), n, {q.s0, q.t1}});
        out.vertices.push_back({at(q.x0, q.y0), n, {q.s0, q.t0}});
        out.vertices.push_back({at(q.x1, q.y0), n, {q.s1, q.t0}});
        out.vertices.push_back({at(q.x1, q.y1), n, {q.s1, q.t1}});
        out.indices.insert(out.indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }
}

void FontAtlas::layout(std::string_view text, float line_height, TextAnchor anchor, MeshData& out) const {
    if (!texture_) return;
    std::vector<std::string_view> lines = split_lines(text);
    float scale = line_height / kPixelHeight, widest = 0;
    for (auto line : lines) widest = std::max(widest, line_width(line));
    vec2 block{widest * scale, line_height * static_cast<float>(lines.size())};
    vec2 corner = TextMesh::anchor_offset(anchor) * block; // top-left of the block
    for (std::size_t row = 0; row < lines.size(); ++row) add_line(lines[row], static_cast<int>(row), corner, scale, out);
}

} // namespace engine::gl
