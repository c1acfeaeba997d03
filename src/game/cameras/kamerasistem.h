#pragma once
// The two framings of the vehicle kit's chase camera, for on-screen controls: behind the truck
// and behind the crane.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/scene/Registry.h"

namespace kits::vehicle {
class ChaseCamera;
}

namespace game::cameras {

class kamerasistem : public engine::Component {
public:
    static constexpr float kTruckDistance = 17.0f; ///< truck framing: follow distance, world units
    static constexpr float kTruckHeight = 7.46f;   ///< truck framing: height, world units
    static constexpr float kCraneDistance = 12.0f; ///< crane framing: follow distance, world units
    static constexpr float kCraneHeight = 6.89f;   ///< crane framing: height, world units

    engine::Weak<kits::vehicle::ChaseCamera> kamera; ///< the chase camera set by the two framings

    /// Truck framing.
    void kamerakamyon();
    /// Crane framing.
    void kameravinc();

    static void describe(engine::TypeBuilder<kamerasistem>& t);

private:
    void frame(float distance, float height);
};

} // namespace game::cameras
