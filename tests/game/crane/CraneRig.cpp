/*
 * Builds a complete crane out of bare nodes and components and wires it to a CraneController, so
 * that tests can drive it and count its steps. The constructor makes the bindings and the
 * controller, then the builders add the boom, outriggers, carrier, hook and ropes, each filling in
 * the controller fields for its part. Speeds are written as a step divided by kFrame, which makes
 * one frame move a part by exactly that step. Tests then set buttons or hold keys, run frames, and
 * read the parts directly or compare two snapshots.
 */
#include "CraneRig.h"

#include <utility>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/RegisterPhysics.h"

namespace crane_test {

using engine::Node;
using NodeRefPair = std::pair<game::crane::CraneController::NodeRef*, game::crane::CraneController::NodeRef*>;

// The order of the builders matters: build_hook hangs its parts on the boom and its last section,
// and build_lines needs both the boom and the hook. The scene and the panel come from PanelRig, so
// they exist before this body runs.
CraneRig::CraneRig() : PanelRig(engine::register_physics) {
    build_keys();
    crane = &scene().create_object("Crane").add_component<game::crane::CraneController>();
    crane->keyControllerScript = keys;
    crane->InfoPanelCraneScript = panel;
    build_boom();
    build_outriggers();
    build_carrier();
    build_hook();
    build_lines();
}

// The position is local to the parent, or to the scene when the parent is null. The scene holds
// the object; callers keep a plain pointer to its node.
Node& CraneRig::make(const char* name, Node* parent, vec3 position) {
    Node& n = scene().create_object(name, parent).node();
    n.set_local_position(position);
    return n;
}

// The bindings the crane yard ships with.
void CraneRig::build_keys() {
    keys = &scene().create_object("Keys").add_component<game::KeyController>();
    keys->rotationCraneLeft = KeyCode::X; // turns the superstructure right (clockwise from above)
    keys->rotationCraneRight = KeyCode::Z;
    keys->arrowUp = KeyCode::I;
    keys->arrowDown = KeyCode::M;
    // The telescope and the rope share U and N, and the modifier held with them, Shift or Control,
    // tells the rows apart.
    keys->arrow_AB = KeyCode::LeftShift;
    keys->arrowForward_A = KeyCode::U;
    keys->arrowBack_B = KeyCode::N;
    keys->hook_AB = KeyCode::LeftControl;
    keys->hookUp_A = KeyCode::U;
    keys->hookDown_B = KeyCode::N;
    keys->onOffHook = KeyCode::G;
    // Each corner has its own number key, 1 to 4 for the racks and 5 to 8 for the legs, so holding
    // several of them with one U or N moves several corners at once.
    keys->supportsFL_AB = KeyCode::Alpha1, keys->supportsFR_AB = KeyCode::Alpha2;
    keys->supportsBL_AB = KeyCode::Alpha3, keys->supportsBR_AB = KeyCode::Alpha4;
    keys->supportsLiftFL_AB = KeyCode::Alpha5, keys->supportsLiftFR_AB = KeyCode::Alpha6;
    keys->supportsLiftBL_AB = KeyCode::Alpha7, keys->supportsLiftBR_AB = KeyCode::Alpha8;
    for (KeyCode* a : {&keys->supportsFL_A, &keys->supportsFR_A, &keys->supportsBL_A, &keys->supportsBR_A,
                       &keys->supportsLiftFL_A, &keys->supportsLiftFR_A, &keys->supportsLiftBL_A, &keys->supportsLiftBR_A})
        *a = KeyCode::U;
    for (KeyCode* b : {&keys->supportsFL_B, &keys->supportsFR_B, &keys->supportsBL_B, &keys->supportsBR_B,
                       &keys->supportsLiftFL_B, &keys->supportsLiftFR_B, &keys->supportsLiftBL_B, &keys->supportsLiftBR_B})
        *b = KeyCode::N;
}

void CraneRig::build_boom() {
    turntable = &make("Turntable", nullptr);
    boom = &make("Boom", turntable, {0, 1, 0});
    // Starting at 20 within 0 to 60 leaves room both ways: 200 steps down or 400 up.
    boom->set_local_euler({20, 0, 0});
    Node* parent = boom;
    // Each section becomes the parent of the next, so extending one carries along all those after
    // it, and sections[3] is the boom's head.
    for (int i = 0; i < 4; ++i) parent = sections[i] = &make("Section", parent, {0, 0, 0.5f});
    cylinderA = &make("CylinderA", turntable, {0, 0.5f, 1});
    cylinderB = &make("CylinderB", boom, {0, 0, 1.5f});
    crane->rotationCrane = turntable;
    // 0.5 degrees per frame at 1/60 s is 30 degrees per second.
    crane->speedRotationCrane = kSlewStep / kFrame;
    crane->arrow0 = boom;
    crane->minValueArrow0 = 0;
    crane->maxValueArrow0 = 60;
    crane->speedArrow0 = kLuffStep / kFrame;
    crane->pisA = cylinderA;
    crane->pisB = cylinderB;
    crane->arrowFor = {sections[0], sections[1], sections[2], sections[3]};
    // The sections start at their back positions, so the full travel of 1.5 units takes 150 steps
    // of 0.01.
    crane->forArrow_0 = crane->forArrow_1 = crane->forArrow_2 = crane->forArrow_3 = {0, 0, 2};
    crane->backArrow_0 = crane->backArrow_1 = crane->backArrow_2 = crane->backArrow_3 = {0, 0, 0.5f};
    crane->speedArrowFor = kTelescopeStep / kFrame;
}

// Beams (racks) slide out sideways; legs (supports) on their ends go down. Both start half-way, so
// either direction moves them.
void CraneRig::build_outriggers() {
    // Signs by corner in the order FL, FR, BL, BR: left is negative x and front is positive z. The
    // racks and supports arrays use the same order.
    const float side[] = {-1, 1, -1, 1};
    const float end[] = {1, 1, -1, -1};
    for (int i = 0; i < 4; ++i) {
        racks[i] = &make("Rack", nullptr, {side[i] * 1.5f, 0.5f, end[i] * 2});
        // The leg is a child of its rack and rides out with it, so its local position changes
        // through its own motion alone.
        supports[i] = &make("Support", racks[i], {0, -0.25f, 0});
    }
    auto& c = *crane;
    c.rackFL = racks[0], c.rackFR = racks[1], c.rackBL = racks[2], c.rackBR = racks[3];
    // The racks travel between 1 and 2 units from the middle and start at 1.5, which is 50 steps
    // from either limit.
    c.uPRackFL = {-2, 0.5f, 2}, c.downRackFL = {-1, 0.5f, 2};
    c.uPRackFR = {2, 0.5f, 2}, c.downRackFR = {1, 0.5f, 2};
    c.uPRackBL = {-2, 0.5f, -2}, c.downRackBL = {-1, 0.5f, -2};
    c.uPRackBR = {2, 0.5f, -2}, c.downRackBR = {1, 0.5f, -2};
    c.supportFL = supports[0], c.supportFR = supports[1], c.supportBL = supports[2], c.supportBR = supports[3];
    // The legs travel from 0 down to -0.5. From -0.25 that is 12 full steps of 0.02 and a shorter
    // one to either end.
    c.forSupportFL = c.forSupportFR = c.forSupportBL = c.forSupportBR = {0, -0.5f, 0};
    c.backSupportFL = c.backSupportFR = c.backSupportBL = c.backSupportBR = {0, 0, 0};
    c.speedRack = kRackStep / kFrame;
    c.speedSupport = kSupportStep / kFrame;
}

// The carrier stands still: its own controller stays disabled, so only the crane moves the pitch.
void CraneRig::build_carrier() {
    engine::SceneObject& carrier = scene().create_object("Carrier");
    engineSound = &carrier.add_component<engine::AudioSource>();
    engineSound->pitch = kIdlePitch;
    auto& controller = carrier.add_component<game::vehicles::CarControllerCrane>();
    controller.set_enabled(false);
    // The crane has no audio field of its own set here; it reaches the engine sound through the
    // carrier's controller.
    controller.audioSourceCar = engineSound;
    crane->carControllerCraneScript = &controller;
    modeSwitch = &scene().create_object("Switch").add_component<game::modes::ONOFFTruckCrane>();
    modeSwitch->set_enabled(false);
    crane->oNOFFTruckCraneScripr = modeSwitch;
}

void CraneRig::build_hook() {
    boomHead = &sections[3]->object().add_component<engine::RigidBody>();
    // Kinematic, so the body follows its section instead of falling under gravity.
    boomHead->set_kinematic(true);
    // The rest point sits on the carrier, upright, under the boom head of the resting boom.
    hookPoint = &make("HookPoint", nullptr, sections[3]->transform_point({0, -0.8f, 0.3f}));
    dopCable = &scene().create_object("DopCable", boom);
    hook = &scene().create_object("Hook");
    hook->set_tag("Hook");
    // The hook is not a child of the boom. It starts in the pose of the rest point, which was
    // worked out from the boom's starting pose, so the boom has to be built first.
    hook->node().set_pose(hookPoint->position(), hookPoint->rotation());
    hookBody = &hook->add_component<engine::RigidBody>();
    // Kinematic stands for the stowed state: the body stays where it is put until the hook is
    // released.
    hookBody->set_kinematic(true);
    hookBody->set_mass(50);
    hook->add_component<engine::BoxCollider>().size = {0.4f, 0.6f, 0.4f};
    hookCrane = &hook->add_component<game::crane::HookCrane>();
    hookCrane->craneControllerScript = crane;
    crane->dopCable = dopCable;
    crane->hook = hook;
    crane->onHookPoint = hookPoint;
    crane->arrowToHook = boomHead;
    // Two units of rope are 40 steps of 0.05, enough for the tests that haul in or pay out for a
    // few frames.
    crane->limitHook = 2;
    crane->speedHoock = kRopeStep / kFrame;
    crane->hookCraneScript = hookCrane;
}

// The boom rope runs from the turntable to the head; the four hook ropes from the head to the hook.
void CraneRig::build_lines() {
    auto& c = *crane;
    // One end turns with the turntable and the other rides on the last section, so the boom rope
    // changes with both luffing and telescoping.
    c.pointCable_1A = &make("Winch", turntable, {0, 1.2f, -0.5f});
    c.pointCable_2A = &make("HeadSheave", sections[3], {0, 0.1f, 0.3f});
    engine::Node* head = sections[3];
    engine::Node* block = &hook->node();
    const float x[] = {-0.15f, -0.05f, 0.05f, 0.15f};
    NodeRefPair hook_points[] = {{&c.pointHook1A, &c.pointHook2A}, {&c.pointHook1B, &c.pointHook2B},
                                 {&c.pointHook1C, &c.pointHook2C}, {&c.pointHook1D, &c.pointHook2D}};
    // Both ends of a rope get the same x, which keeps the four ropes parallel while the hook hangs
    // straight below the head.
    for (int i = 0; i < 4; ++i) {
        *hook_points[i].first = &make("HeadPoint", head, {x[i], -0.1f, 0.3f});
        *hook_points[i].second = &make("BlockPoint", block, {x[i], 0.3f, 0});
    }
    // lines[0] is the boom rope and lines[1] to lines[4] are the hook ropes; the rope tests look
    // them up by these indices.
    engine::Weak<engine::LineRenderer>* fields[] = {&c.cableArrow1, &c.cableHook1, &c.cableHook2, &c.cableHook3, &c.cableHook4};
    for (int i = 0; i < 5; ++i) {
        lines[i] = &scene().create_object("Rope").add_component<engine::LineRenderer>();
        lines[i]->widthMultiplier = 0.05f;
        *fields[i] = lines[i];
    }
}

// Gives 47 floats: 6 for slew, luff and rope length, 36 for twelve local positions and 5 panel
// values. Local positions keep a parent's motion from counting as the child's. The hook's own pose
// is left out, so a swinging hook does not count as a crane motion.
std::vector<float> CraneRig::snapshot() const {
    std::vector<float> out;
    auto add = [&](vec3 v) { out.insert(out.end(), {v.x, v.y, v.z}); };
    engine::quat q = turntable->local_rotation();
    out.insert(out.end(), {q.x, q.y, q.z, q.w, boom_angle(), crane->limitHook});
    for (engine::Node* n : sections) add(n->local_position());
    for (engine::Node* n : racks) add(n->local_position());
    for (engine::Node* n : supports) add(n->local_position());
    out.insert(out.end(), {panel->rotZ, panel->arrowPos1, panel->arrowPos2, float(panel->meterArrowPos1),
                           float(panel->meterArrowPos2)});
    return out;
}

// Unlike hold_frames, this runs no frame after the release, so two calls in a row are two
// neighbouring frames for the crane.
void CraneRig::press_frame(std::initializer_list<KeyCode> combo) {
    for (KeyCode k : combo) hold(k);
    frame();
    for (KeyCode k : combo) release(k);
}

// The tap runs a frame of its own, in which the crane is already on and any button still set takes
// a step.
void CraneRig::power_and_arm() {
    crane->onOffCrane_Bool = true;
    h.tap(keys->onOffHook);
}

} // namespace crane_test
