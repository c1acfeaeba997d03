/*
 * Registers the level parts together with the first-run seeding, key shortcuts and statistics
 * page, which do not go through the level manager; each is added under a string equal to its class
 * name.
 */
#include "kits/driving/RegisterLevel.h"

#include "kits/driving/CollisionObstacle.h"
#include "kits/driving/Countdown.h"
#include "kits/driving/FirstRunSetup.h"
#include "kits/driving/KeyShortcut.h"
#include "kits/driving/ParkingTrigger.h"
#include "kits/driving/StatisticsPage.h"

namespace kits::driving {

void register_level_components(engine::Registry& registry) {
    registry.add<ParkingTrigger>("ParkingTrigger");
    registry.add<CollisionObstacle>("CollisionObstacle");
    registry.add<Countdown>("Countdown");
    registry.add<FirstRunSetup>("FirstRunSetup");
    registry.add<KeyShortcut>("KeyShortcut");
    registry.add<StatisticsPage>("StatisticsPage");
}

} // namespace kits::driving
