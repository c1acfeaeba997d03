#pragma once
// The wheeled vehicle controller that the truck and the crane carrier share. Every physics step
// it steers the front wheel colliders, drives or brakes the rear ones, applies the hand brake and
// poses the visible wheel meshes; every frame it pulls the engine note towards its idle or
// driving pitch, reports the body's speed to the speedometer needle and sounds the horn. An input
// against the rolling direction is the service brake on every axle (when serviceBrake is set),
// and a switched-off controller leaves the vehicle braked with no drive torque.
// CarControllerTruck adds the ride-height lift, CarControllerCrane the switch that stops driving
// during crane work (and holds the carrier meanwhile). The template parameter is the controller itself, so that each controller
// has its own nested WheelData record while the code exists once.
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/WheelCollider.h"
#include "kits/vehicle/PresetGrip.h"
#include "engine/scene/Registry.h"
#include "game/keys/KeyController.h"
#include "game/vehicles/WheelRecordCodec.h"

namespace game::vehicles {

template <class Self> class CarController : public engine::Component {
public:
    /// One wheel: the mesh that follows its physics wheel.
    struct WheelData {
        using wheel_record_tag = void;
        engine::Weak<engine::Node> wheelTransform;        ///< the wheel mesh
        engine::Weak<engine::WheelCollider> col;          ///< the physics wheel the mesh follows
        engine::vec3 wheelStartPos{0.0f};                 ///< mesh local position when made, world units
        float rotation = 0.0f;                            ///< accumulated spin, degrees in [0, 360)
    };

    engine::Weak<KeyController> keyControllerScript;              ///< source of the horn and hand-brake keys
    engine::Weak<engine::RigidBody> rg;                           ///< the vehicle body
    std::vector<engine::Weak<engine::WheelCollider>> WColForward; ///< front wheels: steered only
    std::vector<engine::Weak<engine::WheelCollider>> WColBack;    ///< rear wheels: driven and braked
    std::vector<engine::Weak<engine::Node>> wheelsF;              ///< front wheel meshes, index for index
    std::vector<engine::Weak<engine::Node>> wheelsB;              ///< rear wheel meshes, index for index
    float wheelOffset = 0.1f;         ///< how far a mesh hangs below its start height off the ground, world units
    float wheelRadius = 0.13f;        ///< mesh centre height above the contact point, world units
    float maxSteer = 30.0f;           ///< steer angle at full steering input, degrees
    float maxAccel = 25.0f;           ///< motor torque at full throttle, N m
    float maxBrake = 50.0f;           ///< hand-brake torque, N m
    float braking_on_the_go = 980.0f; ///< rear brake torque while the throttle input is exactly 0, N m
    float frontBrakeShare = 0.0f;     ///< front wheel brake torque per rear wheel's under the service brake and at a stop (0: the front never brakes)
    float serviceBrake = 0.0f;        ///< rear brake torque when the throttle input opposes the rolling, at full input, N m (0: it drives the other way)
    engine::Weak<engine::Node> COM;   ///< centre-of-mass marker, a direct child of the body
    float minPitch = 0.0f;            ///< idle engine pitch target, playback-rate factor
    float maxPitch = 0.0f;            ///< engine pitch target under throttle, playback-rate factor
    engine::Weak<engine::AudioSource> audioSourceCar; ///< the engine sound
    engine::Weak<engine::SceneObject> SoundSus;       ///< carries the audio source of the horn (and the truck's suspension)
    engine::AudioClip horn;           ///< the horn
    bool keyHorn_Bool = false;        ///< horn allowed (set while the engine runs)

    /// Makes room for the wheel records at load, so a controller first switched on in play takes
    /// no heap.
    void on_create() override;
    /// Engine pitch, centre of mass and the wheel records.
    void start() override;
    /// SoundCar, the speed read-out and the horn.
    void update() override;
    /// CarMove with the two axes, then UpdateWheels.
    void fixed_update() override;
    /// Switched off (the engine stopped): stop_driving.
    void on_disable() override;

    /// The record of one wheel, its mesh's local position taken now.
    WheelData SetupWheels(engine::Node* wheel, engine::WheelCollider* col) const;
    /// Steers the front wheels and drives or brakes the rear ones; accel and steer in [-1, 1].
    void CarMove(float accel, float steer);
    /// Seats or hangs every wheel mesh, spins and steers it, then reports the speed.
    void UpdateWheels();
    /// Pulls the engine pitch towards maxPitch under throttle, towards minPitch otherwise.
    void SoundCar();
    /// The vehicle kit's driving-behaviour preset `index` on the scene's grip and steer angle.
    void SetPreset(int index);

protected:
    /// No drive torque and the coasting brake on every axle: nobody drives.
    void stop_driving();
    /// The audio source on SoundSus, or nullptr.
    engine::AudioSource* sound_sus() const;
    /// Whether `key` of the key record is held, pressed or released this frame.
    bool key_held(engine::KeyCode KeyController::*key) const;
    bool key_pressed(engine::KeyCode KeyController::*key) const;
    bool key_released(engine::KeyCode KeyController::*key) const;
    /// The fields up to starSCar, in their order.
    static void describe_driving(engine::TypeBuilder<Self>& t);
    /// SoundSus, horn and keyHorn_Bool.
    static void describe_horn(engine::TypeBuilder<Self>& t);

    std::vector<WheelData> wheels; ///< front wheels first, then rear wheels; built at start

private:
    /// The body's speed to the speedometer needle.
    void show_speed() const;
    void brake_rear(float torque);
    /// `rear` on the rear wheels, frontBrakeShare of it on the front wheels.
    void brake_axles(float rear);
    void drive_rear(float accel);
    /// Throttle input 0: the coasting brake on the rear wheels, the front wheels free.
    void coast();
    /// The throttle input works against the rolling direction and the service brake is fitted.
    bool brakes_against_rolling(float accel) const;
    /// Every axle braked by serviceBrake scaled by the input, no drive torque.
    void service_brake(float accel);
    /// UpdateWheels steps 1-6 for one record.
    void pose_wheel(WheelData& w) const;
    /// The mesh's local y: seated on the ground contact, or hanging below its start height.
    float wheel_height(const WheelData& w, const engine::Node& mesh) const;

    float startPitch = 1.0f; ///< engine pitch set at start, playback-rate factor
    float starSCar = 0.0f;   ///< throttle input of the last CarMove, in [-1, 1]
    kits::vehicle::PresetGrip presetGrip; ///< the scene's grip, scaled by a preset
    float sceneSteer = -1.0f;             ///< the scene's maxSteer, degrees; < 0 until a preset is set
};

class CarControllerTruck;
class CarControllerCrane;
extern template class CarController<CarControllerTruck>;
extern template class CarController<CarControllerCrane>;

} // namespace game::vehicles
