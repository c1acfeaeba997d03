#pragma once
// The driven vehicle of the vehicle kit. Every physics step it reads the named axes "Vertical"
// (throttle forward, brake and reverse backward) and "Horizontal" (steering) and the hand-brake
// key, drives the rear wheel colliders, brakes and steers, and burns fuel for the work its engine
// does; every frame it takes the engine key or its pad button (unless a menu on screen has the
// pad), poses the wheel meshes and sets the engine note. The on-screen pedals feed the same axes
// (kits::driving::AxisButton) and the on-screen hand brake holds the same key (KeyButton); an
// engine button binds to startEngine / stopEngine / toggleEngine.
// The driving-behaviour preset (DrivingPresets.h) scales the tyres' grip and the steering.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/input/KeyCode.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/scene/Registry.h"
#include "kits/vehicle/PresetGrip.h"

namespace engine {
class AudioSource;
class Node;
class RigidBody;
class Scene;
class SceneObject;
class WheelCollider;
} // namespace engine

namespace kits::vehicle {

class VehicleController : public engine::Component {
public:
    engine::Weak<engine::RigidBody> body;                          ///< the vehicle's rigid body
    std::vector<engine::Weak<engine::WheelCollider>> frontWheels;  ///< steered and braked
    std::vector<engine::Weak<engine::WheelCollider>> rearWheels;   ///< driven, braked, held by the hand brake
    std::vector<engine::Weak<engine::Node>> frontMeshes;           ///< wheel meshes, index for index with frontWheels
    std::vector<engine::Weak<engine::Node>> rearMeshes;            ///< wheel meshes, index for index with rearWheels
    float motorTorque = 2000.0f;      ///< drive torque of each rear wheel at full throttle, N m
    float reverseTorque = 1200.0f;    ///< drive torque of each rear wheel in reverse, N m
    float brakeTorque = 4000.0f;      ///< brake torque of every wheel at a full brake input, N m
    float handBrakeTorque = 6000.0f;  ///< hand-brake torque of each rear wheel, N m
    float coastTorque = 150.0f;       ///< engine braking of each rear wheel with no input, N m
    float topSpeed = 22.0f;           ///< the engine stops pulling above this speed, m/s
    float maxSteer = 32.0f;           ///< steer angle at full lock when slow, degrees
    float highSpeedSteer = 0.35f;     ///< fraction of maxSteer left at topSpeed
    float steerSpeed = 90.0f;         ///< how fast the wheels turn towards the asked angle, degrees per second
    engine::KeyCode handBrakeKey = engine::KeyCode::Space; ///< held: hand brake on
    engine::KeyCode engineKey = engine::KeyCode::None;     ///< pressed: starts or stops the engine
    engine::KeyCode enginePadKey = engine::KeyCode::None;  ///< the game pad's button that does the same

    bool engineRunning = true;        ///< the engine runs (the scene says whether it runs at start)
    float fuelTank = 100.0f;          ///< fuel in the tank, fuel units, kept in [0, fuelCapacity]
    float fuelCapacity = 100.0f;      ///< tank size, fuel units
    float fuelPerMegajoule = 2.0f;    ///< fuel burnt per megajoule of engine work, fuel units
    float idlePower = 8000.0f;        ///< power the running engine spends on itself, W

    engine::Weak<engine::AudioSource> engineSound; ///< plays the engine loop while it runs, and the starter and stop
    engine::AudioClip engineLoop = "engine_loop";  ///< loops while the engine runs
    engine::AudioClip starterClip = "starter";     ///< one-shot when the engine starts
    engine::AudioClip stopClip = "engine_stop";    ///< one-shot when it stops
    float idlePitch = 1.0f;           ///< engine note at idle, playback-rate factor
    float maxPitch = 1.9f;            ///< engine note at top speed under full throttle, playback-rate factor
    int drivingPreset = 0;            ///< driving-behaviour preset in use (DrivingPresets.h)

    /// Starts the engine with the starter sound; an empty tank keeps it off.
    void startEngine();
    /// Stops the engine with its rundown sound.
    void stopEngine();
    void toggleEngine();
    /// Adds fuel (negative takes it out), kept in [0, fuelCapacity].
    void addFuel(float units);
    /// Applies driving-behaviour preset `index` (an unknown index falls back to 0 with a log line).
    void SetPreset(int index);

    /// Speed along the vehicle's heading, m/s (negative backwards).
    float forward_speed() const;
    /// How hard the driver brakes in the last physics step, [0, 1] of the service brake (the
    /// coasting brake and the hand brake not counted); a coupled trailer brakes with it.
    float service_brake() const { return serviceBrake; }
    /// The controller on `object` or its nearest ancestor that has one; nullptr when none does.
    static VehicleController* on_or_above(const engine::SceneObject& object);
    /// The first active controller in `scene`; nullptr when there is none.
    static VehicleController* first_in(const engine::Scene& scene);

    void start() override;
    void update() override;
    void fixed_update() override;

    static void describe(engine::TypeBuilder<VehicleController>& t);

private:
    // Driving (VehicleController.cpp)
    void drive(float throttle, float steer);
    void steer_towards(float steer);
    void set_rear(float motor, float brake);
    void set_front_brake(float brake);
    void pose_meshes();
    // Engine and fuel (VehicleEngine.cpp)
    void burn_fuel();
    /// Starts or stops the engine loop on engineSound.
    void loop_sound(bool on) const;
    void engine_note();
    void engine_key();
    void play_one_shot(const engine::AudioClip& clip) const;
    /// The engine and fuel fields, in their order.
    static void describe_engine(engine::TypeBuilder<VehicleController>& t);

    std::vector<engine::quat> meshTurns;   ///< each mesh's rotation relative to its wheel, taken at start
    PresetGrip grip;                       ///< the scene's tyre grip, scaled by the preset
    float steerAngle = 0.0f;               ///< current steer angle, degrees
    float throttleInput = 0.0f;            ///< "Vertical" in the last physics step, [-1, 1]
    float serviceBrake = 0.0f;             ///< service_brake() of the last physics step
};

} // namespace kits::vehicle
