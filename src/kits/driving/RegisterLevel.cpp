#include "kits/driving/RegisterLevel.h"

#include "kits/driving/CollisionObstacle.h"
#include "kits/driving/ParkingTrigger.h"

namespace kits::driving {

void register_level_components(engine::Registry& registry) {
    registry.add<ParkingTrigger>("ParkingTrigger");
    registry.add<CollisionObstacle>("CollisionObstacle");
}

} // namespace kits::driving
