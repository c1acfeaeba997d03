#pragma once
#include <cstdint>

namespace engine {

/// The engine's clocks. Speeds are per second and multiplied by `delta`.
struct Time {
    static constexpr float kFixedStep = 0.02f;   ///< physics step (s)
    static constexpr int kMaxStepsPerFrame = 8;  ///< physics steps one frame may run
    static constexpr float kMaxFrameTime = 1.0f / 3.0f; ///< longest frame time accepted (s)

    float delta = 1.0f / 60.0f;      ///< duration of the last frame (s); the fixed step inside fixed updates
    float frame_delta = 1.0f / 60.0f; ///< duration of the last frame (s), also inside fixed updates
    float fixed_delta = kFixedStep;  ///< duration of one physics step (s)
    double now = 0.0;                ///< engine time since start-up (s)
    double fixed_now = 0.0;          ///< simulated physics time (s)
    std::uint64_t frame = 0;         ///< frames run so far
    bool in_fixed_step = false;      ///< true while fixed updates run
};

} // namespace engine
