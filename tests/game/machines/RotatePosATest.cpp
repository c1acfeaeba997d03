// The tool tip: clamped steps about the chosen axis, from buttons and keys.
#include "game/machines/RotatePosA.h"

#include "MachineRig.h"

namespace machines_test {
namespace {

using engine::KeyCode;
using game::machines::RotatePosA;

// Speed 60 degrees per second: one degree a frame.
std::string tip_scene(float start, float min, float max, const char* axis) {
    // The start angle goes into the slot of the chosen axis, and any name other than YAxis uses
    // the x slot. A start of 29.5 is written as 29.500000, which JSON accepts.
    std::string rotation = std::string(axis) == "YAxis" ? "[0, " + std::to_string(start) + ", 0]"
                                                        : "[" + std::to_string(start) + ", 0, 0]";
    // The component sits on Machine and turns a separate object, Tip, through its target
    // reference. The limits are written in the order given, so a case with min 30 and max 10
    // reaches the component still swapped.
    return R"({"objects": [{"name": "Tip", "rotation": )" + rotation + R"(},
        {"name": "Machine", "components": [{"type": "RotatePosA", "target": "@Tip", "speed": 60,
         "KeyAB": "LeftShift", "KeyFOR": "Alpha1", "KeyBAK": "Alpha2", "myRotAxis": ")" + axis +
           R"(", "minValue": )" + std::to_string(min) + R"(, "maxValue": )" + std::to_string(max) + "}]}]}";
}

struct TipCase {
    const char* what;
    float start, min, max;
    const char* axis;
    const char* button;                      // operation pressed before the frames, or nullptr
    // The list does not own its keys. Written in place in the table, its backing array lives as
    // long as the table, but a TipCase copied out of it would still point into that array.
    std::initializer_list<KeyCode> keys;     // held during the frames
    int frames;
    float expected;                          // the turned angle afterwards, degrees
};

TEST(RotatePosA, ClampedStepsFromButtonsAndKeys) {
    // At one degree a frame, 10 frames turn 10 degrees, and button plus keys make two steps a
    // frame, hence 20. From 25 with a top of 30, 20 frames would reach 45 but end on 30. A start
    // of 350 is taken as beyond 20, not as -10, so both directions give 20.
    const TipCase cases[] = {
        {"open by button", 0, -40, 40, "XAxis", "ucacbuton", {}, 10, 10},
        {"close by button", 0, -40, 40, "XAxis", "uckapatbuton", {}, 10, -10},
        {"keys open", 0, -40, 40, "XAxis", nullptr, {KeyCode::LeftShift, KeyCode::Alpha1}, 10, 10},
        {"keys close", 0, -40, 40, "XAxis", nullptr, {KeyCode::LeftShift, KeyCode::Alpha2}, 10, -10},
        {"keys need the modifier", 0, -40, 40, "XAxis", nullptr, {KeyCode::Alpha1, KeyCode::Alpha2}, 10, 0},
        {"both keys run and cancel", 5, -40, 40, "XAxis", nullptr,
         {KeyCode::LeftShift, KeyCode::Alpha1, KeyCode::Alpha2}, 10, 5},
        {"button and keys add up", 0, -40, 40, "XAxis", "ucacbuton", {KeyCode::LeftShift, KeyCode::Alpha1}, 10, 20},
        {"less than a step below the top ends on it", 29.5f, 0, 30, "XAxis", "ucacbuton", {}, 1, 30},
        {"held at the top stays on it", 25, 0, 30, "XAxis", "ucacbuton", {}, 20, 30},
        {"swapped limits from the first frame", 20, 30, 10, "XAxis", "ucacbuton", {}, 15, 30},
        {"swapped limits, closing", 20, 30, 10, "XAxis", "uckapatbuton", {}, 15, 10},
        {"350 outside -20..20 snaps to 20 opening", 350, -20, 20, "XAxis", "ucacbuton", {}, 1, 20},
        {"350 outside -20..20 snaps to 20 closing", 350, -20, 20, "XAxis", "uckapatbuton", {}, 1, 20},
        {"the chosen axis turns", 0, -40, 40, "YAxis", "ucacbuton", {}, 10, 10},
    };
    for (const TipCase& c : cases) {
        MachineRig rig(tip_scene(c.start, c.min, c.max, c.axis));
        auto* tip = rig.scene().find_component<RotatePosA>();
        rig.step(); // start reads the angles
        // The press is not released in this test, so it keeps acting through all the frames that
        // follow.
        if (c.button) rig.call(*tip, c.button);
        rig.hold_keys(c.keys);
        rig.step(c.frames);
        bool y = std::string(c.axis) == "YAxis";
        // Orientations are compared instead of Euler angles, since one orientation can be read
        // back as different angles, such as 350 and -10.
        engine::quat expected = engine::euler(y ? 0 : c.expected, y ? c.expected : 0, 0);
        EXPECT_LT(engine::angle_between(rig.node("Tip").local_rotation(), expected), 1e-3f) << c.what;
    }
}

TEST(RotatePosA, ReleasingTheButtonStopsTheTip) {
    MachineRig rig(tip_scene(0, -40, 40, "XAxis"));
    auto* tip = rig.scene().find_component<RotatePosA>();
    rig.step();
    rig.call(*tip, "ucacbuton");
    rig.step(5);
    // Five frames of opening reach 5 degrees. The second call ends the press, so five more frames
    // must leave the tip at 5 instead of 10.
    rig.call(*tip, "ucacbutondur");
    rig.step(5);
    EXPECT_LT(engine::angle_between(rig.node("Tip").local_rotation(), engine::euler(5, 0, 0)), 1e-3f);
}

} // namespace
} // namespace machines_test
