/*
 * Gives the frame a framebuffer to be drawn into and brings the result to the window. init() comes
 * first; after that each frame calls begin(), draws, and calls present(). begin() notes whether it
 * bound the window itself, in which case present() has nothing to copy. The off-screen attachments
 * are kept from frame to frame and remade only when the size changes or after a frame drawn
 * straight to the window.
 */
#include "engine/render/gl/FrameTarget.h"

#include "engine/render/gl/Shaders.h"

namespace engine::gl {

FrameTarget::~FrameTarget() {
    release();
    if (vao_) glDeleteVertexArrays(1, &vao_);
}

bool FrameTarget::init(std::string& error) {
    // The filter's triangle uses no vertex buffer, but a core profile still refuses to draw
    // without a vertex array bound.
    glGenVertexArrays(1, &vao_);
    return edge_filter_.build("edge filter", shaders::kPictureVertex, shaders::kEdgeFilterFragment, error);
}

void FrameTarget::release() {
    if (!fbo_) return;
    glDeleteFramebuffers(1, &fbo_);
    glDeleteTextures(1, &color_);
    glDeleteRenderbuffers(1, &depth_);
    // Clearing the names makes a second call return early, as when the destructor follows a frame
    // drawn to the window.
    fbo_ = color_ = depth_ = 0;
}

void FrameTarget::begin(int width, int height, bool to_window) {
    to_window_ = to_window;
    if (to_window) {
        release();
        // A size of zero makes the next off-screen begin() see a change and rebuild what was just
        // freed.
        width_ = height_ = 0;
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(0, 0, width, height);
        return;
    }
    if (width != width_ || height != height_) {
        release();
        width_ = width, height_ = height;
        glGenFramebuffers(1, &fbo_);
        glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
        glGenTextures(1, &color_); // a texture, so the edge filter can read it
        glBindTexture(GL_TEXTURE_2D, color_);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color_, 0);
        glGenRenderbuffers(1, &depth_);
        glBindRenderbuffer(GL_RENDERBUFFER, depth_);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    glViewport(0, 0, width_, height_);
}

void FrameTarget::present(int window_width, int window_height, bool smooth_edges) {
    if (to_window_) return;
    bool same = window_width == width_ && window_height == height_;
    // The filter works only pixel for pixel, so a picture of another size is blitted even when
    // smooth edges are asked for.
    if (!smooth_edges || !same) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, fbo_);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
        glBlitFramebuffer(0, 0, width_, height_, 0, 0, window_width, window_height, GL_COLOR_BUFFER_BIT, same ? GL_NEAREST : GL_LINEAR);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        return;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, window_width, window_height);
    // Both states are left off, so whatever draws next must enable the ones it needs.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    edge_filter_.use();
    edge_filter_.set("u_picture", 0);
    edge_filter_.set("u_texel", vec2(1.0f / static_cast<float>(width_), 1.0f / static_cast<float>(height_)));
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, color_);
    glBindVertexArray(vao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

} // namespace engine::gl
