#pragma once
// Draws ImGui's draw lists with OpenGL 3.3: one vertex array refilled each frame, the font atlas
// as a one-channel texture (a quarter of the memory of the RGBA atlas ImGui hands a generic
// renderer, and no RGBA copy on the CPU either), and two programs: text through the atlas, and
// shapes (texture id ShapePen::untextured()) in their vertex colour alone. The atlas is ImGui's
// only texture here: the canvas draws shapes and text, no images of its own.
#include <imgui.h>
#include <string>

#ifndef GL_GLEXT_PROTOTYPES
#define GL_GLEXT_PROTOTYPES 1 // Mesa's libGL exports every core function: no loader
#endif
#include <GL/glcorearb.h>

namespace engine {

class UiRenderer {
public:
    UiRenderer() = default;
    ~UiRenderer();
    UiRenderer(const UiRenderer&) = delete;
    UiRenderer& operator=(const UiRenderer&) = delete;

    /// Builds the program and buffers and uploads `atlas` (its CPU pixels are freed after);
    /// false with the reason in `error`. Needs a current GL context.
    bool init(ImFontAtlas& atlas, std::string& error);
    /// Draws `data` over the bound framebuffer of `width` x `height` pixels.
    void draw(const ImDrawData& data, int width, int height);

private:
    struct Program {
        GLuint id = 0;
        GLint projection = -1; ///< location of u_projection
    };
    static bool build_program(const char* fragment, Program& program, std::string& error);
    void upload_font(ImFontAtlas& atlas);
    void set_state(const ImDrawData& data, int width, int height);
    /// Uses the program for commands of `texture`, unless it is in use already.
    void use_program_for(ImTextureID texture);

    Program text_, shapes_;
    const Program* current_ = nullptr;
    GLuint vao_ = 0, vbo_ = 0, ebo_ = 0, font_ = 0;
};

} // namespace engine
