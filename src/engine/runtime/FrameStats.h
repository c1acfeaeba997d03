#pragma once
// Where a frame's CPU time goes: the engine times its stages every frame; the frame-time overlay
// (F3) and --benchmark add the frames up and show their averages.
#include <string>

namespace engine {

/// Seconds of one frame, by stage.
struct StageTimes {
    double physics = 0; ///< fixed steps: fixed updates, the physics step and its events (s)
    double update = 0;  ///< starts, updates, routines and late updates (s)
    double render = 0;  ///< the render hook: drawing the scene and the UI (s)
    double frame = 0;   ///< wall time from this frame's start to the next one's (s)
};

/// A running sum of frames.
class FrameStats {
public:
    void add(const StageTimes& t, int draw_calls);
    void reset() { *this = {}; }
    int frames() const { return frames_; }
    /// Seconds the frames took, wall time.
    double seconds() const { return sum_.frame; }
    /// "61.2 fps, 16.3 ms a frame: physics 1.20 ms, update 0.40 ms, render 12.30 ms, 210 draw calls"
    std::string summary() const;

private:
    StageTimes sum_;
    long long draw_calls_ = 0;
    int frames_ = 0;
};

} // namespace engine
