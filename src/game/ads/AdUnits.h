#pragma once
// The advert unit ids of the build (content/config.json, "ads").
#include <string>

namespace engine {
class Scene;
}

namespace game::ads {

/// The unit id configured under "ads"/`kind` ("banner", "interstitial", "rewarded"); "" when none.
std::string ad_unit(const engine::Scene& scene, const char* kind);

} // namespace game::ads
