#pragma once
// The off-screen picture the scene is drawn into: multisampled at medium and high quality,
// smaller than the window at low quality; copied to the window at the end of the frame.
#include "engine/render/gl/Gl.h"

namespace engine::gl {

class FrameTarget {
public:
    FrameTarget() = default;
    ~FrameTarget();
    FrameTarget(const FrameTarget&) = delete;
    FrameTarget& operator=(const FrameTarget&) = delete;

    /// Binds the target for a picture of `width` x `height` pixels with `samples` (0: none),
    /// remaking it when the size or samples changed.
    void begin(int width, int height, int samples);
    /// Copies (resolving and scaling) the picture into the window's `width` x `height`.
    void present(int window_width, int window_height) const;
    int width() const { return width_; }
    int height() const { return height_; }

private:
    void release();
    GLuint fbo_ = 0, color_ = 0, depth_ = 0;
    int width_ = 0, height_ = 0, samples_ = -1;
};

} // namespace engine::gl
