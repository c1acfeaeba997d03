/*
 * Sums stage times and draw calls over frames and reports their averages as one line of text.
 */
#include "engine/runtime/FrameStats.h"

#include <cstdio>

namespace engine {

void FrameStats::add(const StageTimes& t, int draw_calls) {
    sum_.physics += t.physics;
    sum_.update += t.update;
    sum_.render += t.render;
    sum_.frame += t.frame;
    draw_calls_ += draw_calls;
    ++frames_;
}

std::string FrameStats::summary() const {
    if (frames_ == 0) return "no frames yet";
    // Turns summed seconds into milliseconds a frame: two frames totalling 0.04 s give 0.04 * 500
    // = 20 ms, at 50 fps.
    const double n = frames_, ms = 1000.0 / n;
    char text[200];
    std::snprintf(text, sizeof text, "%.1f fps, %.2f ms a frame: physics %.2f ms, update %.2f ms, render %.2f ms, %.0f draw calls",
                  sum_.frame > 0 ? n / sum_.frame : 0.0, sum_.frame * ms, sum_.physics * ms, sum_.update * ms,
                  sum_.render * ms, static_cast<double>(draw_calls_) / n);
    return text;
}

} // namespace engine
