#pragma once
// The off-screen picture the scene is drawn into (smaller than the window at low quality),
// copied to the window at the end of the frame: scaled up, or through the edge filter.
#include <string>

#include "engine/render/gl/Gl.h"
#include "engine/render/gl/ShaderProgram.h"

namespace engine::gl {

class FrameTarget {
public:
    FrameTarget() = default;
    ~FrameTarget();
    FrameTarget(const FrameTarget&) = delete;
    FrameTarget& operator=(const FrameTarget&) = delete;

    /// Builds the edge filter (needs a current GL context); false with the log in `error`.
    bool init(std::string& error);
    /// Binds the target for a picture of `width` x `height` pixels, remaking it when the size
    /// changed; with `to_window` (a picture of the window's size that needs no filter) binds the
    /// window itself instead, which spares the copy, and frees the off-screen picture.
    void begin(int width, int height, bool to_window);
    /// Copies the picture into the window's `window_width` x `window_height`, scaling it;
    /// with `smooth_edges` (a picture of the window's size only) through the edge filter.
    /// Nothing to do when the frame was drawn into the window.
    void present(int window_width, int window_height, bool smooth_edges);
    int width() const { return width_; }
    int height() const { return height_; }

private:
    void release();
    ShaderProgram edge_filter_;
    GLuint fbo_ = 0, color_ = 0, depth_ = 0, vao_ = 0;
    int width_ = 0, height_ = 0;
    bool to_window_ = false;
};

} // namespace engine::gl
