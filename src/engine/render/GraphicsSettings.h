#pragma once
// The engine-wide graphics quality: 0 low, 1 medium, 2 high. Shared by every scene of one engine
// (a menu button sets it and it holds through scene loads); the window applies it at once.
#include <string_view>

namespace engine {

class GraphicsSettings {
public:
    static constexpr int kLow = 0;
    static constexpr int kMedium = 1;
    static constexpr int kHigh = 2;

    int quality() const { return quality_; }
    /// Sets the level; a level outside 0..2 is logged and clamped.
    void set_quality(int level);
    /// "Low", "Medium", "High".
    std::string_view quality_name() const;

    /// Sun shadows: high only.
    bool shadows() const { return quality_ >= kHigh; }
    /// Smoothing of stair-stepped edges (a filter over the finished picture, far cheaper than
    /// multisampling on a software rasteriser): high only.
    bool smooth_edges() const { return quality_ >= kHigh; }
    /// Display mode: the window fills the screen (true) or stays a window. The window build
    /// follows a change at once; headless, it is only kept.
    bool fullscreen() const { return fullscreen_; }
    void set_fullscreen(bool on) { fullscreen_ = on; }

    /// Fraction of the window's pixels the scene is drawn at (then scaled up): 0.7 at low.
    float render_scale() const { return quality_ == kLow ? 0.7f : 1.0f; }

private:
    int quality_ = kHigh;
    bool fullscreen_ = false;
};

} // namespace engine
