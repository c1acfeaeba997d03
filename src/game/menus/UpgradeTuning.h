#pragma once
// Makes the shop's upgrades felt in driving: on the truck's first frame it scales the vehicle's
// engine (torque, and top speed where the vehicle has one), brakes and tyre grip by the levels
// bought for the chosen truck. It tunes the kit's vehicle or the game's own truck.
#include "engine/core/Component.h"
#include "engine/scene/Registry.h"

namespace game::menus {

class UpgradeTuning : public engine::Component {
public:
    float enginePerLevel = 0.15f; ///< extra drive torque per engine level, fraction of the scene's value
    float speedPerLevel = 0.05f;  ///< extra top speed per engine level, fraction
    float brakesPerLevel = 0.2f;  ///< extra brake torque per brakes level, fraction
    float tyresPerLevel = 0.1f;   ///< extra tyre grip per tyres level, fraction

    /// Once, after every start of the scene (the driving preset is in place by then).
    void update() override;

    static void describe(engine::TypeBuilder<UpgradeTuning>& t);

private:
    struct Factors;
    Factors factors() const;
    bool tuned = false;
};

} // namespace game::menus
