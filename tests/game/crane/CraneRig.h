#pragma once
// A small crane built in code: key bindings, the information panel, and a CraneController with a
// turntable, a boom of four sections, the luffing cylinder, four outriggers and a hook. One step
// of every motion is a round number at the harness's 1/60 s frames.
#include <array>
#include <initializer_list>
#include <vector>

#include "PanelRig.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/LineRenderer.h"
#include "game/crane/CraneController.h"
#include "game/crane/HookCrane.h"
#include "game/keys/KeyController.h"
#include "game/modes/ONOFFTruckCrane.h"

namespace crane_test {

using engine::KeyCode;
using engine::vec3;

inline constexpr float kLuffStep = 0.1f;       ///< degrees per frame
inline constexpr float kTelescopeStep = 0.01f; ///< units per frame
inline constexpr float kRackStep = 0.01f;
inline constexpr float kSupportStep = 0.02f;
inline constexpr float kRopeStep = 0.05f;
inline constexpr float kSlewStep = 0.5f;       ///< degrees per frame
inline constexpr float kIdlePitch = 0.75f;     ///< the carrier's engine pitch at the start

class CraneRig : public PanelRig {
public:
    CraneRig();

    void hold(KeyCode k) { h.hold(k); }
    void release(KeyCode k) { h.release(k); }
    /// Switches the crane on and releases the hook by its key, so every key acts.
    void power_and_arm();
    /// Holds every key of `combo` for one frame, then lets them go.
    void press_frame(std::initializer_list<KeyCode> combo);

    /// Every pose and read-out a crane motion can change, flattened, to tell whether anything moved.
    std::vector<float> snapshot() const;

    /// The turntable's slew angle about the vertical, degrees (in [0, 360)).
    float yaw() const { return engine::to_euler(turntable->local_rotation()).y; }
    /// The boom's luffing angle (local x), degrees (in [0, 360)).
    float boom_angle() const { return engine::to_euler(boom->local_rotation()).x; }

    game::KeyController* keys = nullptr;
    game::crane::CraneController* crane = nullptr;
    game::crane::HookCrane* hookCrane = nullptr;
    game::modes::ONOFFTruckCrane* modeSwitch = nullptr; ///< idle: only told the hook state
    engine::Node* turntable = nullptr;
    engine::Node* boom = nullptr;
    std::array<engine::Node*, 4> sections{};
    std::array<engine::Node*, 4> racks{};    ///< FL, FR, BL, BR
    std::array<engine::Node*, 4> supports{}; ///< FL, FR, BL, BR
    engine::Node* cylinderA = nullptr;
    engine::Node* cylinderB = nullptr;
    engine::SceneObject* hook = nullptr;
    engine::RigidBody* hookBody = nullptr;
    engine::RigidBody* boomHead = nullptr;  ///< the boom body the hook hangs from
    engine::SceneObject* dopCable = nullptr;
    engine::Node* hookPoint = nullptr;
    engine::AudioSource* engineSound = nullptr; ///< the carrier's engine note
    std::array<engine::LineRenderer*, 5> lines{}; ///< boom rope, hook ropes 1 to 4

private:
    engine::Node& make(const char* name, engine::Node* parent, vec3 position = vec3(0));
    void build_keys();
    void build_boom();
    void build_outriggers();
    void build_carrier();
    void build_hook();
    void build_lines();
};

} // namespace crane_test
