#include "game/vehicles/UISpeedTractor.h"

#include "engine/core/Math.h"
#include "engine/core/Node.h"

namespace game::vehicles {

engine::Weak<UISpeedTractor> UISpeedTractor::thisSpeed;

void UISpeedTractor::start() { thisSpeed = this; }

void UISpeedTractor::ShowSpeed(float speed, float min, float max) {
    UISpeedTractor* needle = thisSpeed.get();
    if (!needle) return;
    // inverse_lerp gives 0 for an empty range, so min == max rests the needle at minSpeed.
    float f = engine::inverse_lerp(min, max, speed);
    float angle = engine::lerp(minSpeed, maxSpeed, f);
    needle->node().set_euler_angles({0.0f, 0.0f, angle});
}

} // namespace game::vehicles
