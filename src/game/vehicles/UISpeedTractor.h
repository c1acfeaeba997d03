#pragma once
// The speedometer needle of the driving screen. The wheeled vehicle controllers turn it through
// the static ShowSpeed, so they need no reference to it; the needle that started last is the one
// turned. It is held weakly: a needle destroyed with its scene is forgotten, never touched.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace game::vehicles {

class UISpeedTractor : public engine::Component {
public:
    /// Registers this needle as the one ShowSpeed turns.
    void start() override;

    /// Turns the registered needle for `speed` (world units per second) on the range [min, max]:
    /// 117.7 degrees at or below min, -83.3 degrees at or above max, about the screen's z axis.
    /// With no live needle it does nothing.
    static void ShowSpeed(float speed, float min, float max);

private:
    static constexpr float minSpeed = 117.7f; ///< needle angle at the bottom of the range, degrees
    static constexpr float maxSpeed = -83.3f; ///< needle angle at the top of the range, degrees
    static engine::Weak<UISpeedTractor> thisSpeed; ///< the needle ShowSpeed turns; empty until one starts
};

} // namespace game::vehicles
