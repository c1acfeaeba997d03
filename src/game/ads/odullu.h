#pragma once
// The rewarded video: watched through, it refuels the vehicle at the fuel station for free; the
// next video is loaded after every showing. Its two handlers on the SDK's one rewarded video go
// with the component, so a handler of an unloaded scene never runs.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/scene/Registry.h"
#include "kits/ads/RewardedVideo.h"
#include "kits/vehicle/VehicleController.h"

namespace game::ads {

class odullu : public engine::Component {
public:
    engine::Weak<kits::vehicle::VehicleController> cars; ///< the vehicle found two seconds after start

    /// Starts the SDK, registers the handlers, loads a video and starts the vehicle search.
    void start() override;
    /// Loads a rewarded video for the rewarded unit.
    void YeniReklamAl();
    /// Shows the rewarded video (whether one is loaded or not), then logs "sistem geldi".
    void ac();
    /// The reward: the fuel station's free refuel.
    void OyuncuyuOdullendir(const kits::ads::Reward& odul);
    /// Does nothing.
    void ceza() {}
    /// Takes its handlers off the rewarded video.
    void on_destroy() override;

    static void describe(engine::TypeBuilder<odullu>& t);

private:
    engine::Routine find_vehicle();

    int altin = 0;                                   // kept for the scenes; no operation reads it
    kits::ads::RewardedVideo* reklamObjesi = nullptr; // the SDK's one rewarded video
    std::string unit_;                                 // the rewarded unit's id, read at start
};

} // namespace game::ads
