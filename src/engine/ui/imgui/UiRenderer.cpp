/*
 * Draws ImGui's recorded geometry with two OpenGL programs that share one vertex layout. init
 * builds the programs, records the layout and uploads the font atlas, and must succeed before draw
 * is called. draw sets the whole state it needs, then refills the same two buffers for each list
 * and issues one call per visible command. current_ mirrors the program in use, so a switch
 * happens only where a command's texture id asks for the other one.
 */
#include "engine/ui/imgui/UiRenderer.h"

#include <cstddef>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "engine/ui/imgui/ShapePen.h"

namespace engine {
namespace {

// Both programs use this stage. The locations 0 to 2 must match the attributes set up in init, and
// the field order there follows ImDrawVert.
const char* const kVertex = R"(#version 330 core
layout(location = 0) in vec2 a_position;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_color;
uniform mat4 u_projection;
out vec2 v_uv;
out vec4 v_color;
void main() {
    v_uv = a_uv;
    v_color = a_color;
    gl_Position = u_projection * vec4(a_position, 0.0, 1.0);
}
)";

// The atlas holds coverage only.
const char* const kTextFragment = R"(#version 330 core
in vec2 v_uv;
in vec4 v_color;
out vec4 o_color;
uniform sampler2D u_font;
void main() { o_color = vec4(v_color.rgb, v_color.a * texture(u_font, v_uv).r); }
)";

// Takes no v_uv and has no u_font, so build_program finds no sampler to set for it.
const char* const kShapeFragment = R"(#version 330 core
in vec4 v_color;
out vec4 o_color;
void main() { o_color = v_color; }
)";

/// A compiled shader of `kind`, or 0 with the compiler's log in `error`.
GLuint compile(GLenum kind, const char* source, std::string& error) {
    // GL never hands out 0 as a shader's name, which leaves it free to mean failure. A log longer
    // than the buffer is cut short.
    GLuint s = glCreateShader(kind);
    glShaderSource(s, 1, &source, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (ok) return s;
    char log[1024] = {};
    glGetShaderInfoLog(s, sizeof log, nullptr, log);
    error = log;
    glDeleteShader(s);
    return 0;
}

} // namespace

UiRenderer::~UiRenderer() {
    // An id of 0 means never created, so this also cleans up after an init that stopped halfway.
    // The GL context must still be current.
    for (const Program* p : {&text_, &shapes_})
        if (p->id) glDeleteProgram(p->id);
    if (vao_) glDeleteVertexArrays(1, &vao_);
    if (vbo_) glDeleteBuffers(1, &vbo_);
    if (ebo_) glDeleteBuffers(1, &ebo_);
    if (font_) glDeleteTextures(1, &font_);
}

bool UiRenderer::build_program(const char* fragment, Program& program, std::string& error) {
    // The fragment shader is compiled only once the vertex shader has succeeded, so the first
    // failure's log stays in `error`.
    GLuint vs = compile(GL_VERTEX_SHADER, kVertex, error), fs = vs ? compile(GL_FRAGMENT_SHADER, fragment, error) : 0;
    if (fs) {
        program.id = glCreateProgram();
        glAttachShader(program.id, vs);
        glAttachShader(program.id, fs);
        glLinkProgram(program.id);
    }
    // Deleting an attached shader only marks it; GL keeps it until the program itself goes.
    if (vs) glDeleteShader(vs);
    if (fs) glDeleteShader(fs);
    GLint linked = 0;
    if (program.id) glGetProgramiv(program.id, GL_LINK_STATUS, &linked);
    if (!linked) return error = "UI shader: " + error, false;
    program.projection = glGetUniformLocation(program.id, "u_projection");
    // glUniform1i acts on the program in use, so this must come first. Unit 0 is the one set_state
    // binds the atlas to.
    glUseProgram(program.id);
    if (GLint font = glGetUniformLocation(program.id, "u_font"); font >= 0) glUniform1i(font, 0);
    return true;
}

bool UiRenderer::init(ImFontAtlas& atlas, std::string& error) {
    if (!build_program(kTextFragment, text_, error) || !build_program(kShapeFragment, shapes_, error)) return false;
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glGenBuffers(1, &ebo_);
    // The vertex array must be bound before the index buffer, since it remembers that binding. It
    // also remembers, per attribute, the vertex buffer bound when the pointer is set.
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ebo_);
    auto attribute = [](GLuint index, GLint size, GLenum type, GLboolean normalise, std::size_t offset) {
        glEnableVertexAttribArray(index);
        glVertexAttribPointer(index, size, type, normalise, sizeof(ImDrawVert), reinterpret_cast<const void*>(offset));
    };
    attribute(0, 2, GL_FLOAT, GL_FALSE, offsetof(ImDrawVert, pos));
    attribute(1, 2, GL_FLOAT, GL_FALSE, offsetof(ImDrawVert, uv));
    // Normalising turns the colour bytes 0 to 255 into 0.0 to 1.0 for the shader.
    attribute(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, offsetof(ImDrawVert, col));
    glBindVertexArray(0);
    upload_font(atlas);
    return true;
}

void UiRenderer::upload_font(ImFontAtlas& atlas) {
    unsigned char* pixels = nullptr;
    int w = 0, h = 0;
    atlas.GetTexDataAsAlpha8(&pixels, &w, &h);
    glGenTextures(1, &font_);
    glBindTexture(GL_TEXTURE_2D, font_);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // Rows are packed with one byte per pixel. Under the default alignment of 4, a row of 510
    // bytes would be read as 512 and the glyphs would shear.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, w, h, 0, GL_RED, GL_UNSIGNED_BYTE, pixels);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    // Text commands carry this id, but use_program_for only compares it with the untextured one;
    // the texture itself is bound in set_state.
    atlas.SetTexID(reinterpret_cast<ImTextureID>(static_cast<std::intptr_t>(font_)));
    atlas.ClearTexData();   // the glyphs' places stay; the pixels live on the GPU now
    atlas.ClearInputData(); // and the font files' copies go: the atlas is never built again
}

void UiRenderer::set_state(const ImDrawData& data, int width, int height) {
    // Framebuffer 0 is the window's own, so the UI lands there whatever was bound before.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, width, height);
    glEnable(GL_BLEND);
    glBlendEquation(GL_FUNC_ADD);
    // Alpha has its own factors so that an opaque target stays opaque: 0.5 over 1.0 gives 0.5 +
    // 0.5 = 1.0, where the colour factors would give 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_CULL_FACE);
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_SCISSOR_TEST);
    ImVec2 lo = data.DisplayPos, hi{data.DisplayPos.x + data.DisplaySize.x, data.DisplayPos.y + data.DisplaySize.y};
    glm::mat4 projection = glm::orthoRH_NO(lo.x, hi.x, hi.y, lo.y, -1.0f, 1.0f); // y down, as ImGui's
    // Uniforms belong to a program, so each needs its own copy. text_ comes last and stays in use,
    // which is what current_ records below; keep the two in step.
    for (const Program* p : {&shapes_, &text_}) {
        glUseProgram(p->id);
        glUniformMatrix4fv(p->projection, 1, GL_FALSE, glm::value_ptr(projection));
    }
    current_ = &text_;
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, font_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_); // not part of the vertex array's state
}

void UiRenderer::draw(const ImDrawData& data, int width, int height) {
    // Returns before touching GL state, for instance when the window is minimised to no size.
    if (width <= 0 || height <= 0 || data.CmdListsCount == 0) return;
    set_state(data, width, height);
    ImVec2 scale = data.FramebufferScale;
    for (int n = 0; n < data.CmdListsCount; ++n) {
        const ImDrawList& list = *data.CmdLists[n];
        // Widening before the multiplication keeps the byte count from overflowing an int.
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.VtxBuffer.Size) * static_cast<GLsizeiptr>(sizeof(ImDrawVert)),
                     list.VtxBuffer.Data, GL_STREAM_DRAW);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.IdxBuffer.Size) * static_cast<GLsizeiptr>(sizeof(ImDrawIdx)),
                     list.IdxBuffer.Data, GL_STREAM_DRAW);
        for (const ImDrawCmd& cmd : list.CmdBuffer) {
            // Clip rectangles come in display coordinates; shifting by DisplayPos and scaling
            // gives framebuffer pixels.
            float x0 = (cmd.ClipRect.x - data.DisplayPos.x) * scale.x, y0 = (cmd.ClipRect.y - data.DisplayPos.y) * scale.y;
            float x1 = (cmd.ClipRect.z - data.DisplayPos.x) * scale.x, y1 = (cmd.ClipRect.w - data.DisplayPos.y) * scale.y;
            // An empty rectangle shows nothing, and a negative size would make glScissor fail.
            if (cmd.UserCallback || x1 <= x0 || y1 <= y0) continue; // the canvas sets no callbacks
            use_program_for(cmd.TextureId);
            // GL measures the scissor from the bottom: in a 600-pixel-high target, a clip from y
            // 100 to 150 starts at 600 - 150 = 450.
            glScissor(static_cast<GLint>(x0), static_cast<GLint>(static_cast<float>(height) - y1), static_cast<GLsizei>(x1 - x0),
                      static_cast<GLsizei>(y1 - y0));
            // GL adds VtxOffset to every index, which lets 16-bit indices reach beyond 65,536
            // vertices. IdxOffset counts indices, so it is turned into bytes.
            glDrawElementsBaseVertex(GL_TRIANGLES, static_cast<GLsizei>(cmd.ElemCount),
                                     sizeof(ImDrawIdx) == 2 ? GL_UNSIGNED_SHORT : GL_UNSIGNED_INT,
                                     reinterpret_cast<const void*>(cmd.IdxOffset * sizeof(ImDrawIdx)), static_cast<GLint>(cmd.VtxOffset));
        }
    }
    // Scissoring, blending and the vertex array are put back; depth testing and culling stay off,
    // so a later pass that needs them must enable them.
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glBindVertexArray(0);
}

void UiRenderer::use_program_for(ImTextureID texture) {
    // Every id other than the untextured one counts as text.
    const Program* wanted = texture == ShapePen::untextured() ? &shapes_ : &text_;
    if (wanted == current_) return;
    glUseProgram(wanted->id);
    current_ = wanted;
}

} // namespace engine
