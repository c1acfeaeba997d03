#pragma once
// The vehicle kit's trailer. It answers the engine message "AttachTrailer" (its argument the
// VehicleController to couple to) by connecting its coupling joint to that vehicle's rigid body
// where the two stand at that moment; uncouple() (or its key) lets go again. While uncoupled the
// joint is off, the wheels are held by the parking brake and the landing legs are down; coupled,
// the wheels brake with the towing vehicle's service brake. Once it
// has stood still for kSettleTime it is held where it stands (kinematic), as tyres alone let a
// parked trailer creep.
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/input/KeyCode.h"
#include "engine/scene/Registry.h"

namespace engine {
class AudioSource;
class ConfigurableJoint;
class SceneObject;
class WheelCollider;
} // namespace engine

namespace kits::vehicle {

class VehicleController;

class VehicleTrailer : public engine::Component {
public:
    static constexpr const char* kCouplingMessage = "AttachTrailer"; ///< the message that couples
    static constexpr float kSettleTime = 0.5f;  ///< standing still this long while parked holds it, s
    static constexpr float kStillSpeed = 0.05f; ///< below this it counts as standing still, m/s

    engine::Weak<engine::ConfigurableJoint> couplingJoint; ///< kingpin joint on the trailer's body
    std::vector<engine::Weak<engine::WheelCollider>> wheels; ///< braked while uncoupled
    float parkingBrakeTorque = 3000.0f;              ///< brake torque of each wheel while uncoupled, N m
    float brakeTorque = 0.0f; ///< brake torque of each wheel at the towing vehicle's full service brake, N m
    engine::Weak<engine::SceneObject> landingLegs;   ///< shown while uncoupled
    engine::KeyCode uncoupleKey = engine::KeyCode::None; ///< pressed while coupled: uncouples
    engine::Weak<engine::AudioSource> couplingSound; ///< plays couplingClip on coupling and uncoupling
    engine::AudioClip couplingClip = "coupling";     ///< the fifth wheel's clunk
    engine::Weak<VehicleController> vehicle;         ///< the vehicle it is coupled to; none while uncoupled

    /// Couples to `tractor`'s body (nothing happens without one, or when already coupled to it).
    void couple(VehicleController& tractor);
    /// Lets go of the vehicle.
    void uncouple();
    bool coupled() const { return vehicle.get() != nullptr; }

    void start() override;
    void update() override;
    void fixed_update() override;
    bool on_message(std::string_view name, const engine::MessageArg& arg) override;

    static void describe(engine::TypeBuilder<VehicleTrailer>& t);

private:
    void set_parked(bool parked);
    /// Coupled: the wheels brake as hard as the towing vehicle's driver asks.
    void brake_with_vehicle();
    /// Holds a parked trailer once it has settled.
    void settle();
    void play_clunk() const;

    float stillFor = 0.0f; ///< how long it has stood still while parked, s
};

} // namespace kits::vehicle
