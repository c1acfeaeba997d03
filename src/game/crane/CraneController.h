#pragma once
// The truck crane's superstructure: the hold-to-move operations of the on-screen buttons, the
// composite motions they run every frame, the keyboard dispatch, and the mechanisms themselves:
// slewing, luffing and telescoping the boom (CraneBoom.cpp), the four outriggers
// (CraneOutriggers.cpp), and the hook with its rope lines (CraneHook.cpp).
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/Registry.h"
#include "game/crane/InfoPanelCrane.h"
#include "game/keys/KeyController.h"
#include "game/vehicles/CarControllerCrane.h"

namespace game::crane {

class HookCrane;

class CraneController : public engine::Component {
public:
    using NodeRef = engine::Weak<engine::Node>;

    engine::Weak<KeyController> keyControllerScript;     ///< the keyboard bindings; unset: no keyboard
    engine::Weak<engine::Component> oNOFFTruckCraneScripr; ///< the machine mode switch, sent "hook_stowed" every frame; may be unset
    engine::Weak<InfoPanelCrane> InfoPanelCraneScript;   ///< the panel the motions feed; may be unset
    engine::Weak<vehicles::CarControllerCrane> carControllerCraneScript; ///< the carrier, whose engine note the crane raises; may be unset
    NodeRef rotationCrane;                               ///< the slewing superstructure (cabin and boom)
    float speedRotationCrane = 0;                        ///< slewing speed, degrees per second
    NodeRef arrow0;                                      ///< the luffing boom
    float minValueArrow0 = 0;                            ///< lowest boom angle (local x), degrees
    float maxValueArrow0 = 0;                            ///< highest boom angle (local x), degrees
    float speedArrow0 = 0;                               ///< luffing speed, degrees per second
private:
    engine::vec3 myRotationArrow0{0};                    ///< the boom's local Euler angles, degrees; x is the truth
public:
    NodeRef pisA;                                        ///< first half of the luffing cylinder; may be unset
    NodeRef pisB;                                        ///< second half of the luffing cylinder; may be unset
    std::vector<NodeRef> arrowFor;                       ///< the telescopic sections; entries 0 to 3 move
    engine::vec3 forArrow_0{0};                          ///< section 0 extended, local position
    engine::vec3 backArrow_0{0};                         ///< section 0 retracted, local position
    engine::vec3 forArrow_1{0};                          ///< section 1 extended, local position
    engine::vec3 backArrow_1{0};                         ///< section 1 retracted, local position
    engine::vec3 forArrow_2{0};                          ///< section 2 extended, local position
    engine::vec3 backArrow_2{0};                         ///< section 2 retracted, local position
    engine::vec3 forArrow_3{0};                          ///< section 3 extended, local position
    engine::vec3 backArrow_3{0};                         ///< section 3 retracted, local position
    float speedArrowFor = 0;                             ///< telescoping speed, parent units per second
private:
    bool arrowFor_Bool = true;                           ///< telescoping direction: true out, false in
public:
    bool onHook_Bool = true;                             ///< the hook is stowed on its rest point
    engine::Weak<engine::RigidBody> arrowToHook;         ///< the boom body the hook's rope joint hangs from
    engine::Weak<engine::SceneObject> dopCable;          ///< cable shown only while the hook is stowed
    engine::Weak<engine::SceneObject> hook;              ///< the hook: rigid body and HookCrane
    NodeRef onHookPoint;                                 ///< rest pose of the stowed hook
    float limitHook = 0;                                 ///< rope length, the joint's linear limit, world units
private:
    bool stopHook = true;                                ///< keyboard haul-in allowed (limitHook not below 0)
public:
    float speedHoock = 0;                                ///< rope speed, world units per second
    engine::Weak<HookCrane> hookCraneScript;             ///< the hook's own component
private:
    bool startArrow_Bool = false;                        ///< keyboard slew, luff, telescope and rope armed
public:
    NodeRef rackFL;                                      ///< outrigger rack, front left
    engine::vec3 uPRackFL{0};                            ///< its up local position
    engine::vec3 downRackFL{0};                          ///< its down local position
private:
    bool rackFL_Bool = true;                             ///< its target: true up, false down
public:
    NodeRef rackFR;                                      ///< outrigger rack, front right
    engine::vec3 uPRackFR{0};                            ///< its up local position
    engine::vec3 downRackFR{0};                          ///< its down local position
private:
    bool rackFR_Bool = true;                             ///< its target: true up, false down
public:
    NodeRef rackBL;                                      ///< outrigger rack, back left
    engine::vec3 uPRackBL{0};                            ///< its up local position
    engine::vec3 downRackBL{0};                          ///< its down local position
private:
    bool rackBL_Bool = true;                             ///< its target: true up, false down
public:
    NodeRef rackBR;                                      ///< outrigger rack, back right
    engine::vec3 uPRackBR{0};                            ///< its up local position
    engine::vec3 downRackBR{0};                          ///< its down local position
private:
    bool rackBR_Bool = true;                             ///< its target: true up, false down
public:
    NodeRef supportFL;                                   ///< outrigger support, front left
    engine::vec3 forSupportFL{0};                        ///< its forward local position
    engine::vec3 backSupportFL{0};                       ///< its back local position
private:
    bool supportFL_Bool = true;                          ///< its target: true forward, false back
public:
    NodeRef supportFR;                                   ///< outrigger support, front right
    engine::vec3 forSupportFR{0};                        ///< its forward local position
    engine::vec3 backSupportFR{0};                       ///< its back local position
private:
    bool supportFR_Bool = true;                          ///< its target: true forward, false back
public:
    NodeRef supportBL;                                   ///< outrigger support, back left
    engine::vec3 forSupportBL{0};                        ///< its forward local position
    engine::vec3 backSupportBL{0};                       ///< its back local position
private:
    bool supportBL_Bool = true;                          ///< its target: true forward, false back
public:
    NodeRef supportBR;                                   ///< outrigger support, back right
    engine::vec3 forSupportBR{0};                        ///< its forward local position
    engine::vec3 backSupportBR{0};                       ///< its back local position
private:
    bool supportBR_Bool = true;                          ///< its target: true forward, false back
public:
    float speedRack = 0;                                 ///< rack speed, parent units per second
    float speedSupport = 0;                              ///< support speed, parent units per second
    bool onOffCrane_Bool = false;                        ///< the crane is switched on (machine mode switch)
    engine::Weak<engine::LineRenderer> cableArrow1;      ///< the boom rope
    engine::Weak<engine::LineRenderer> cableHook1;       ///< hook rope 1
    engine::Weak<engine::LineRenderer> cableHook2;       ///< hook rope 2; its width is reset every frame
    engine::Weak<engine::LineRenderer> cableHook3;       ///< hook rope 3
    engine::Weak<engine::LineRenderer> cableHook4;       ///< hook rope 4
    NodeRef pointCable_1A, pointCable_2A;                ///< ends of the boom rope
    NodeRef pointHook1A, pointHook2A;                    ///< ends of hook rope 1
    NodeRef pointHook1B, pointHook2B;                    ///< ends of hook rope 2
    NodeRef pointHook1C, pointHook2C;                    ///< ends of hook rope 3
    NodeRef pointHook1D, pointHook2D;                    ///< ends of hook rope 4
private:
    // Hold-to-move flags, set by the press and cleared by the release of their button.
    bool kolindir = false, kolkaldir = false, kabinsag = false, kabinsol = false;
    bool halatindir = false, halatkaldir = false, koluzat = false, kolkisalt = false;
    bool ayaklarac = false, ayaklarkapat = false, ayakgenislet = false, ayakdaralt = false;

public:
    // Hold-to-move buttons: each press sets its flag, each release clears it.
    void koluindir() { kolindir = true; }           ///< boom down, press
    void kolindirdur() { kolindir = false; }        ///< boom down, release
    void kolukaldir() { kolkaldir = true; }         ///< boom up, press
    void kolkaldirdur() { kolkaldir = false; }      ///< boom up, release
    void kabinsagac() { kabinsag = true; }          ///< slew right, press
    void kabinsagacdur() { kabinsag = false; }      ///< slew right, release
    void kabinsolac() { kabinsol = true; }          ///< slew left, press
    void kabinsolacdur() { kabinsol = false; }      ///< slew left, release
    void halatindirac() { halatindir = true; }      ///< rope out, press
    void halatindiracdur() { halatindir = false; }  ///< rope out, release
    void halatkaldirac() { halatkaldir = true; }    ///< rope in, press
    void halatkaldiracdur() { halatkaldir = false; }///< rope in, release
    void koluzatac() { koluzat = true; }            ///< extend, press
    void koluzaltdur() { koluzat = false; }         ///< extend, release
    void kolkisaltac() { kolkisalt = true; }        ///< retract, press
    void kolkisaltdur() { kolkisalt = false; }      ///< retract, release
    void ayaklariactir() { ayaklarac = true; }      ///< racks up, press
    void ayaklaractirdur() { ayaklarac = false; }   ///< racks up, release
    void ayaklarikapattir() { ayaklarkapat = true; }///< racks down, press
    void ayaklarkapattirdur() { ayaklarkapat = false; } ///< racks down, release
    void ayakgenisac() { ayakgenislet = true; }     ///< supports forward, press
    void ayakgenisacdur() { ayakgenislet = false; } ///< supports forward, release
    void ayakdaraltkapat() { ayakdaralt = true; }   ///< supports back, press
    void ayakdaraltkapatdur() { ayakdaralt = false; } ///< supports back, release

    // Composite motions: one frame's worth of motion, sound and panel read-outs each.
    void kolsistemindir();    ///< boom down
    void kolsistemkaldir();   ///< boom up
    void kolsistemuzat();     ///< telescope out
    void kolsistemkisalt();   ///< telescope in
    void kabinsagcalistir();  ///< slew right
    void kabinsolcalistir();  ///< slew left
    void halatsistemindir();  ///< pay the rope out
    void halatsistemkaldir(); ///< haul the rope in (no lower bound)
    void ayaksistemac();      ///< all racks towards up, a sound step per corner
    void ayaksistemkapat();   ///< all racks towards down, a sound step per corner
    void ayaksistemgenislet();///< all supports towards forward, flags untouched, silent
    void ayaksistemdaralt();  ///< all supports towards back, flags untouched, silent

    /// One sound step: the carrier's engine pitch rises towards the crane note.
    void SoundPitchCraneON();
    /// Reports to the machine mode switch whether the hook is stowed (its body is kinematic).
    void CheckIsKin();

    // Boom (CraneBoom.cpp)
    void Arron0UP();   ///< one luffing step up, clamped to the angle limits
    void Arron0DOWN(); ///< one luffing step down, clamped to the angle limits
    void ArrowFor();   ///< one telescoping step of sections 0 to 3 in the arrowFor_Bool direction

    // Outriggers (CraneOutriggers.cpp): one step towards the target of the corner's flag.
    void RackFL();    ///< rack FL towards up (flag true) or down
    void RackFR();    ///< rack FR towards up (flag true) or down
    void RackBL();    ///< rack BL towards up (flag true) or down
    void RackBR();    ///< rack BR towards up (flag true) or down
    void SupportFL(); ///< support FL towards forward (flag true) or back
    void SupportFR(); ///< support FR towards forward (flag true) or back
    void SupportBL(); ///< support BL towards forward (flag true) or back
    void SupportBR(); ///< support BR towards forward (flag true) or back

    // Hook and rope (CraneHook.cpp)
    void OnOffHook(); ///< releases the hook while onHook_Bool, else stows it; changes no flag
    void hokac();     ///< releases the hook, whatever the flags say
    void hokkapat();  ///< stows the hook, whatever the flags say
    /// Whether the stowed hook sits under the boom head, so that a released rope hangs straight
    /// from the head's sheave (within kReleaseReach); the hook may be released only then.
    bool rope_hangs_from_head() const;
    static constexpr float kReleaseReach = 0.3f; ///< horizontal play between head falls and hook, m
    /// Whether a load hangs from the hook (a joint of its own on the hook's body); the hook cannot
    /// be stowed then.
    bool hook_carries_load() const;
    void ArrowCableLine();  ///< redraws the boom rope
    void HookCableLine1();  ///< redraws hook rope 1
    void HookCableLine2();  ///< redraws hook rope 2, its width reset to 0.017
    void HookCableLine3();  ///< redraws hook rope 3
    void HookCableLine4();  ///< redraws hook rope 4

    /// Makes room on the hook for the joint and force it takes when released.
    void on_create() override;
    /// Captures the boom's starting angles.
    void start() override;
    /// Button flags, hook report and rope lines, then the keyboard.
    void update() override;
    /// Points the two halves of the luffing cylinder at each other.
    void late_update() override;

    /// The field table (CraneControllerFields.cpp).
    static void describe(engine::TypeBuilder<CraneController>& t);

private:
    friend struct CraneControllerTable;
    float frame_time() const;
    void slew(float degrees);
    void luff_read_out(int sign);
    void telescope_read_out(int sign);
    void slew_read_out(int sign);
    void luff(float sign);
    void racks_towards(bool up);
    engine::RigidBody* hook_body() const;
    void release_hook();
    void stow_hook();
    void button_flags();
    void keyboard();
    void keyboard_boom(const KeyController& keys);
    void keyboard_hook(const KeyController& keys);
    void keyboard_outriggers(const KeyController& keys);
    using Step = void (CraneController::*)();
    void rack_row(engine::KeyCode modifier, engine::KeyCode up, engine::KeyCode down, bool& flag, Step step);
    void support_row(engine::KeyCode modifier, engine::KeyCode forward, engine::KeyCode back, bool& flag, Step step);
    bool held(engine::KeyCode key) const;
    bool on() const { return onOffCrane_Bool; }
    bool armed() const { return startArrow_Bool; }
};

} // namespace game::crane
