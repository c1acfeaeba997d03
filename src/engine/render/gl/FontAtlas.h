#pragma once
// DejaVu Sans baked into a glyph texture at start-up (on a thread of its own) (Latin, Latin-1 and Latin Extended-A, so
// Turkish letters show), and text laid out into quads for the 3D text meshes.
#include <future>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/render/TextMesh.h"
#include "engine/render/gl/Gl.h"
#include "engine/render/gl/MeshData.h"

namespace engine::gl {

class FontAtlas {
public:
    static constexpr const char* kFontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

    /// Starts baking the font on a thread of its own (see create()).
    FontAtlas();
    ~FontAtlas();
    FontAtlas(const FontAtlas&) = delete;
    FontAtlas& operator=(const FontAtlas&) = delete;

    /// Uploads the baked font (waiting for the bake if need be; needs a current GL context); false
    /// (text is then not drawn) when the font file cannot be read.
    bool create(std::string& error);
    GLuint texture() const { return texture_; }

    /// Appends the quads of `text` to `out`, in the node's space: x right, y up, one line
    /// `line_height` high, the block placed by `anchor`, facing -z.
    void layout(std::string_view text, float line_height, TextAnchor anchor, MeshData& out) const;

private:
    struct Glyphs;
    struct Bake;
    static std::unique_ptr<Bake> bake();
    float line_width(std::string_view line) const;
    /// Appends the quads of one line, `row` lines below the block's top-left `corner`.
    void add_line(std::string_view line, int row, vec2 corner, float scale, MeshData& out) const;
    Glyphs* glyphs_;
    std::future<std::unique_ptr<Bake>> bake_;
    GLuint texture_ = 0;
};

} // namespace engine::gl
