// The telescopic arm movers: sliding towards an end position and stopping on it, diagonal travel,
// buttons and keys adding up; MovePos and moveposyeni run the same cases.
#include "game/machines/MovePos.h"
#include "game/machines/MovePos2.h"
#include "game/machines/moveposyeni.h"

#include "MachineRig.h"

namespace machines_test {
namespace {

using engine::KeyCode;
using engine::vec3;

constexpr float kStep = 0.1f; // speed 6 units per second at 60 frames per second

std::string vec(vec3 v) {
    return "[" + std::to_string(v.x) + ", " + std::to_string(v.y) + ", " + std::to_string(v.z) + "]";
}

// The section slides along z between 0 (retracted) and 1 (extended).
std::string section_scene(const char* type, vec3 start) {
    // The scene text holds one mover and one target. `type` may be any component that reads these
    // same field names, which lets two classes run the same cases.
    return R"({"objects": [{"name": "Inner", "position": )" + vec(start) + R"(},
        {"name": "Machine", "components": [{"type": ")" + type + R"(", "target": "@Inner", "speed": 6,
         "KeyAB": "LeftAlt", "KeyFOR": "E", "KeyBAK": "Q", "forwardPos": [0, 0, 1], "rearPos": [0, 0, 0]}]}]})";
}

struct SlideCase {
    const char* what;
    vec3 start;
    std::initializer_list<const char*> pressed;
    std::initializer_list<KeyCode> keys;
    int frames;
    vec3 expected;
};

// A step never passes the end position: from 0.95 a step of 0.1 stops at 1. On the diagonal the
// direction is (-0.6, 0, 0.8), so two steps lead from (0.3, 0, 0.6) to (0.18, 0, 0.76). With both
// buttons down at the front, the extend has nowhere to go and the retract gives 0.9; later frames
// go to 1 and back, so it ends at 0.9.
TEST(MovePos, SlidesTowardsTheEndPositionOfTheMotionInUse) {
    const SlideCase cases[] = {
        {"extend button", {0, 0, 0}, {"birincikoluzaltbuton"}, {}, 3, {0, 0, 3 * kStep}},
        {"retract button", {0, 0, 1}, {"birincikolkisaltbuton"}, {}, 3, {0, 0, 1 - 3 * kStep}},
        {"extend keys", {0, 0, 0}, {}, {KeyCode::LeftAlt, KeyCode::E}, 3, {0, 0, 3 * kStep}},
        {"retract keys", {0, 0, 1}, {}, {KeyCode::LeftAlt, KeyCode::Q}, 3, {0, 0, 1 - 3 * kStep}},
        {"keys need the modifier", {0, 0, 0.5f}, {}, {KeyCode::E, KeyCode::Q}, 3, {0, 0, 0.5f}},
        {"button and keys: two steps a frame", {0, 0, 0}, {"birincikoluzaltbuton"}, {KeyCode::LeftAlt, KeyCode::E}, 3,
         {0, 0, 6 * kStep}},
        {"held on the end position it stays there", {0, 0, 1}, {"birincikoluzaltbuton"}, {}, 30, {0, 0, 1}},
        {"a short last step ends exactly on it", {0, 0, 0.95f}, {"birincikoluzaltbuton"}, {}, 1, {0, 0, 1}},
        {"both buttons cancel in mid-travel", {0, 0, 0.5f}, {"birincikoluzaltbuton", "birincikolkisaltbuton"}, {}, 10,
         {0, 0, 0.5f}},
        {"both buttons from the front: one step short of it", {0, 0, 1},
         {"birincikoluzaltbuton", "birincikolkisaltbuton"}, {}, 10, {0, 0, 1 - kStep}},
        // From (0.3, 0, 0.6) the straight line to (0, 0, 1) is 0.5 long: five steps.
        {"off the line it travels diagonally", {0.3f, 0, 0.6f}, {"birincikoluzaltbuton"}, {}, 2, {0.18f, 0, 0.76f}},
        {"and arrives", {0.3f, 0, 0.6f}, {"birincikoluzaltbuton"}, {}, 5, {0, 0, 1}},
    };
    for (const char* type : {"MovePos", "moveposyeni"}) {
        for (const SlideCase& c : cases) {
            MachineRig rig(section_scene(type, c.start));
            // One branch is cast to the base class so that both sides of the conditional share a
            // type; the two movers are unrelated pointers otherwise.
            engine::Component* mover = type == std::string("MovePos")
                                           ? static_cast<engine::Component*>(rig.scene().find_component<game::machines::MovePos>())
                                           : rig.scene().find_component<game::machines::moveposyeni>();
            // No frame has run yet, so the presses are made on a freshly loaded mover and c.frames
            // counts from its very first frame.
            for (const char* op : c.pressed) rig.call(*mover, op);
            rig.hold_keys(c.keys);
            rig.step(c.frames);
            vec3 at = rig.node("Inner").local_position();
            EXPECT_LT(glm::distance(at, c.expected), 1e-5f) << type << ", " << c.what << ": at z " << at.z;
        }
    }
}

TEST(MovePos, SingleStepsAndReleasedButtons) {
    MachineRig rig(section_scene("moveposyeni", {0, 0, 0}));
    auto* mover = rig.scene().find_component<game::machines::moveposyeni>();
    rig.step();
    // This operation moves the section inside the call: the position is read back with no frame in
    // between. The button version below sets the motion going and leaves the steps to the frames.
    rig.call(*mover, "birincikoluzalt");
    EXPECT_NEAR(rig.node("Inner").local_position().z, kStep, 1e-6f);
    rig.call(*mover, "birincikoluzaltbuton");
    rig.step(2);
    rig.call(*mover, "birincikoluzaltbutondur");
    rig.step(5);
    // One single step and two button frames make three; the five frames after the release must add
    // nothing.
    EXPECT_NEAR(rig.node("Inner").local_position().z, 3 * kStep, 1e-6f);
}

std::string two_sections_scene() {
    // The travels differ in length on purpose of the checks below: Mid has 0.5 to go and Tip
    // sqrt(0.2 * 0.2 + 1) = 1.02, at one shared speed.
    return R"({"objects": [{"name": "Mid", "position": [0, 0, 0]}, {"name": "Tip", "position": [0, 0, 0]},
        {"name": "Machine", "components": [{"type": "MovePos2", "target": "@Mid", "targetB": "@Tip", "speed": 6,
         "KeyAB": "LeftAlt", "KeyFOR": "E", "KeyBAK": "Q", "forwardPos": [0, 0, 0.5], "rearPos": [0, 0, 0],
         "forwardPosB": [0, 0.2, 1], "rearPosB": [0, 0, 0]}]}]})";
}

TEST(MovePos2, BothSectionsSlideTogetherAtOneSpeed) {
    MachineRig rig(two_sections_scene());
    rig.hold_keys({KeyCode::LeftAlt, KeyCode::E});
    // Five steps of 0.1 are exactly Mid's travel, while Tip is about half way.
    rig.step(5);
    EXPECT_LT(glm::distance(rig.node("Mid").local_position(), vec3(0, 0, 0.5f)), 1e-5f) << "the shorter travel ends first";
    vec3 tip = rig.node("Tip").local_position();
    EXPECT_NEAR(glm::length(tip), 5 * kStep, 1e-5f);
    // A dot product of 1 between unit vectors means the same direction, so Tip is on the straight
    // line to its end and not moving axis by axis.
    EXPECT_NEAR(glm::dot(glm::normalize(tip), glm::normalize(vec3(0, 0.2f, 1))), 1.0f, 1e-5f);
    // Tip needs 11 steps in all, ten full ones and a short last one. The 15 run by now also show
    // that it stays on the end position.
    rig.step(10);
    EXPECT_LT(glm::distance(rig.node("Tip").local_position(), vec3(0, 0.2f, 1)), 1e-5f);
    // All three keys: extend then retract in the same frame; from the front, one step short of it.
    rig.hold(KeyCode::Q);
    // LeftAlt and E are still held. In the first frame Mid cannot extend past 0.5 and retracts to
    // 0.4; in the next two it goes to 0.5 and back, so it stands at 0.4 after each frame.
    rig.step(3);
    EXPECT_LT(glm::distance(rig.node("Mid").local_position(), vec3(0, 0, 0.5f - kStep)), 1e-5f);
    rig.release(KeyCode::LeftAlt);
    rig.step(3);
    EXPECT_LT(glm::distance(rig.node("Mid").local_position(), vec3(0, 0, 0.5f - kStep)), 1e-5f) << "modifier released";
}

} // namespace
} // namespace machines_test
