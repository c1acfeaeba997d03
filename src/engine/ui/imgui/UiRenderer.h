#pragma once
// Draws ImGui's draw lists with OpenGL 3.3: one program, one vertex array refilled each frame,
// and the font atlas as a one-channel texture (a quarter of the memory of the RGBA atlas ImGui
// hands a generic renderer, and no RGBA copy on the CPU either). The atlas is ImGui's only
// texture here: the canvas draws shapes and text, no images of its own.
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
    bool build_program(std::string& error);
    void upload_font(ImFontAtlas& atlas);
    void set_state(const ImDrawData& data, int width, int height);

    GLuint program_ = 0, vao_ = 0, vbo_ = 0, ebo_ = 0, font_ = 0;
    GLint projection_ = -1; ///< location of u_projection
};

} // namespace engine
