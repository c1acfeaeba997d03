#pragma once
// The coupling trailer: the coupling key joins it to the truck's body through its configurable
// joint when the two coupling points are within reach and the truck's engine runs, and parts them
// again. Held down while the truck reverses onto the kingpin, the key couples as the points pass
// within reach, even between two frames; the landing stand goes up and down with it; the wheel meshes are seated on the ground by
// ray casts and spun from their wheels.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/SceneObject.h"
#include "engine/scene/Registry.h"
#include "game/keys/KeyController.h"
#include "game/trailers/TruckPower.h"

namespace engine {
class AudioSource;
class ConfigurableJoint;
class Image;
class RigidBody;
class WheelCollider;
} // namespace engine

namespace game::trailers {

class Trailer : public engine::Component {
public:
    static constexpr float kReach = 0.1f;         ///< coupling points closer than this may couple, world units
    static constexpr float kCoupledTorque = 0.01f; ///< motor torque of every grounded wheel while coupled, N m
    static constexpr float kSpinFactor = 4.0f;    ///< mesh spin per rpm per second, degrees

    engine::Weak<KeyController> keyControllerScript;     ///< source of the key joinTrailer
    engine::Weak<TruckPower> oNOFFTruckCraneScript;     ///< the switchboard: says whether the truck's engine runs
    engine::Weak<engine::RigidBody> rbTrailer;           ///< kept for the scenes; start uses the body on this object
    std::vector<engine::Weak<engine::Node>> wTransform;  ///< wheel meshes, index for index with wCol
    std::vector<engine::Weak<engine::WheelCollider>> wCol; ///< the trailer's wheels
    engine::Weak<engine::Node> centerOfMass;             ///< its local position, scaled by ours, is the centre of mass
    float motorTrailer = 0.0f;                           ///< torque of every grounded wheel, N m
private:
    std::vector<float> rotValue;                         ///< spin of each wheel mesh, degrees, never wrapped
public:
    engine::Weak<engine::Image> iconPoint;               ///< hint icon, shown while coupling is possible
    engine::Weak<engine::SceneObject> pointTruck;        ///< coupling point on the truck
    engine::Weak<engine::SceneObject> pointTrailer;      ///< coupling point on the trailer
private:
    float dist = 0.0f;                                   ///< last measured distance between the points, world units
    float passedDist = 0.0f;                             ///< closest the points came since the last frame, world units
    engine::vec3 gap{0.0f};                              ///< truck point less trailer point last frame, world units
    bool coupleHeld = false;                             ///< the coupling key is held from a press made while uncoupled
public:
    bool onKey = false;                                  ///< coupling is possible this frame
    bool key_joinTrailer_Bool = true;                    ///< uncoupled: the next accepted key press couples
    engine::Weak<engine::RigidBody> truck;               ///< the truck's body, the joint's partner while coupled
    engine::Weak<engine::ConfigurableJoint> trailerJoint; ///< the coupling joint
    engine::Weak<engine::SceneObject> standTrailer;      ///< the landing stand
    engine::vec3 standTrailer_UP{0.0f};                  ///< stand's local position while coupled, world units
    engine::vec3 standTrailer_DOWN{0.0f};                ///< stand's local position while uncoupled, world units
    engine::Weak<engine::AudioSource> soundTrailer;      ///< plays the coupling sound
    engine::AudioClip soundTrailer_Clip;                 ///< the coupling and uncoupling sound

    /// Spin angles, the centre of mass and the first gap between the points.
    void start() override;
    /// Wheel poses, then the coupling key.
    void update() override;
    /// Torque of every grounded wheel.
    void fixed_update() override;

    /// Seats each wheel mesh on the ground below its wheel, or hangs it at full suspension, and spins it.
    void WheelTrailer();
    /// Joins the truck, raises the stand, drives the wheels.
    void JointTrailerTruckON();
    /// Parts from the truck, lowers the stand, stops the wheels.
    void JointTrailerTruckOFF();

    static void describe(engine::TypeBuilder<Trailer>& t);

private:
    /// The distance between the coupling points, kept when a point is missing.
    void measure();
    void coupling_key();
    bool key_acts(bool pressed);
    /// The truck's coupling point less ours, world units; false (out untouched) when one is missing.
    bool point_gap(engine::vec3& out) const;
    bool truck_running() const;
    void play_coupling_sound();
    void set_stand(engine::vec3 local_position);
    /// WheelTrailer for wheel i with frame time t.
    void pose_wheel(std::size_t i, float t);
};

} // namespace game::trailers
