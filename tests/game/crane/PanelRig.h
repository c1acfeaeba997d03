#pragma once
// The crane information panel built in code, its read-outs at zero as in the crane's stowed pose.
#include "common/Harness.h"
#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/crane/InfoPanelCrane.h"

namespace crane_test {

inline constexpr float kFrame = 1.0f / 60.0f;
inline constexpr float kDialStep = 0.1f;   ///< panel rotZ per frame
inline constexpr float kMarkerStep = 1.0f; ///< panel markers per frame

struct PanelParts {
    engine::Image *background, *dial, *telescopeMarker, *luffMarker, *icon1, *icon2;
    engine::Text *rotation, *position1, *position2, *state;
};

class PanelRig {
public:
    /// `before_scene` registers what the scene needs (its services come with it).
    explicit PanelRig(void (*before_scene)(engine::Engine&) = nullptr);

    /// Runs n frames.
    void frame(int n = 1) { h.step(n); }

    testing_support::Harness h;
    game::crane::InfoPanelCrane* panel = nullptr;
    PanelParts ui{};

protected:
    engine::Scene& scene() { return h.scene(); }
};

} // namespace crane_test
