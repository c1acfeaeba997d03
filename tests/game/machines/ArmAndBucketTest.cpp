// The loader arms: refused steps at the limits, the arm-to-bucket counter-turn, Det following both,
// buttons and keys adding up, the positive key winning. RotatePosC runs the key cases too.
#include "game/machines/RotatePosB.h"
#include "game/machines/RotatePosC.h"

#include "MachineRig.h"

namespace machines_test {
namespace {

using engine::KeyCode;

struct Angles {
    float arm, plate, det;
};

struct Limits {
    float min_arm = -30, max_arm = 30, min_plate = -30, max_plate = 30;
};

// Arm speed 60 and bucket speed 120 degrees per second: one and two degrees a frame.
// Arm keys LeftShift + Alpha1 / Alpha2, bucket keys LeftControl + Alpha3 / Alpha4.
std::string loader_scene(const char* type, Angles start, Limits l) {
    auto z = [](float a) { return "[0, 0, " + std::to_string(a) + "]"; };
    // RotatePosC gets no Det entries. For RotatePosB, a Det moved at 500 or kept within 0..1 could
    // not end at the -10 or 5 that the cases expect, so they show that its steps come from
    // elsewhere.
    bool with_det = std::string(type) == "RotatePosB";
    return R"({"objects": [{"name": "Arm", "rotation": )" + z(start.arm) + R"(},
        {"name": "Bucket", "rotation": )" + z(start.plate) + R"(}, {"name": "Det", "rotation": )" + z(start.det) + R"(},
        {"name": "Loader", "components": [{"type": ")" + type + R"(", "arm": "@Arm", "plate": "@Bucket", )" +
           (with_det ? R"("Det": "@Det", "DetSpeed": 500, "minDetAngle": 0, "maxDetAngle": 1, )" : "") +
           R"("armSpeed": 60, "plateSpeed": 120,
         "minArmAngle": )" + std::to_string(l.min_arm) + R"(, "maxArmAngle": )" + std::to_string(l.max_arm) +
           R"(, "minPlateAngle": )" + std::to_string(l.min_plate) + R"(, "maxPlateAngle": )" + std::to_string(l.max_plate) +
           R"(, "KeyAB1": "LeftShift", "KeyFOR1": "Alpha1", "KeyBAK1": "Alpha2",
         "KeyAB2": "LeftControl", "KeyFOR2": "Alpha3", "KeyBAK2": "Alpha4"}]}]})";
}

struct Loader : MachineRig {
    Loader(const char* type, Angles start, Limits l = {}) : MachineRig(loader_scene(type, start, l)) {
        part = type == std::string("RotatePosB") ? static_cast<engine::Component*>(scene().find_component<game::machines::RotatePosB>())
                                                 : scene().find_component<game::machines::RotatePosC>();
        // No key or button is down yet, so this frame moves nothing and the frames a test counts
        // begin after it.
        step(); // start reads the angles
    }
    void press(const char* op) { call(*part, op); }
    void expect_z(const char* path, float degrees, const std::string& what) {
        // Compares turns and not numbers, so 350 and -10 pass as equal. That the component itself
        // treats them differently shows in whether it moves.
        EXPECT_LT(engine::angle_between(node(path).local_rotation(), engine::euler(0, 0, degrees)), 1e-3f)
            << what << ": " << path << " should be at " << degrees;
    }
    void expect(Angles a, const std::string& what, bool det = true) {
        expect_z("Arm", a.arm, what);
        expect_z("Bucket", a.plate, what);
        if (det) expect_z("Det", a.det, what);
    }
    engine::Component* part = nullptr;
};

constexpr KeyCode kArmMod = KeyCode::LeftShift, kArmUp = KeyCode::Alpha1, kArmDown = KeyCode::Alpha2;
constexpr KeyCode kBucketMod = KeyCode::LeftControl, kBucketUp = KeyCode::Alpha3, kBucketDown = KeyCode::Alpha4;

struct KeyCase {
    const char* what;
    Angles start;
    Limits limits;
    // An initializer_list does not own its elements. They live as long as the case table because
    // the rows are initialised in place as aggregates; giving this struct a constructor would
    // leave the lists pointing at dead elements.
    std::initializer_list<KeyCode> keys;
    int frames;
    Angles expected;
};

// Ten frames of raising turn the arm by 10 and the bucket and Det by -10; five frames of the
// bucket key give 5 * 2 = 10 for the bucket but 5 * 1 for Det. A step is taken whole or not at
// all: 29.5 + 1 passes 30, so the arm stays at 29.5 instead of stopping on 30. Angles are compared
// as plain numbers, so 350 is not read as -10: within -20..20 neither 351 nor 349 is allowed.
TEST(ArmAndBucket, KeysStepTheArmAndBucketWithTheirRefusedLimitsInBothComponents) {
    const Limits l;
    const KeyCase cases[] = {
        {"raise arm: the bucket and Det counter-turn", {0, 0, 0}, l, {kArmMod, kArmUp}, 10, {10, -10, -10}},
        {"lower arm", {0, 0, 0}, l, {kArmMod, kArmDown}, 10, {-10, 10, 10}},
        {"raise bucket: Det follows at the arm's speed", {0, 0, 0}, l, {kBucketMod, kBucketUp}, 5, {0, 10, 5}},
        {"lower bucket", {0, 0, 0}, l, {kBucketMod, kBucketDown}, 5, {0, -10, -5}},
        {"without the modifier nothing moves", {0, 0, 0}, l, {kArmUp, kArmDown, kBucketUp, kBucketDown}, 10, {0, 0, 0}},
        {"the positive key wins", {0, 0, 0}, l, {kArmMod, kArmUp, kArmDown}, 10, {10, -10, -10}},
        {"refused at the top, the negative key runs", {29.5f, 0, 0}, l, {kArmMod, kArmUp, kArmDown}, 1, {28.5f, 1, 1}},
        {"half a step below the top: refused whole", {29.5f, 0, 0}, l, {kArmMod, kArmUp}, 5, {29.5f, 0, 0}},
        {"swapped limits from the first frame", {0, 0, 0}, {30, -30, 30, -30}, {kArmMod, kArmUp}, 10, {10, -10, -10}},
        {"350 outside -20..20 never moves", {350, 0, 0}, {-20, 20, -30, 30}, {kArmMod, kArmUp}, 10, {350, 0, 0}},
        {"350 outside -20..20 never moves down", {350, 0, 0}, {-20, 20, -30, 30}, {kArmMod, kArmDown}, 10, {350, 0, 0}},
        {"340..360: one step brings 350 inside", {350, 0, 0}, {340, 360, -30, 30}, {kArmMod, kArmUp}, 5, {355, -5, -5}},
    };
    for (const char* type : {"RotatePosB", "RotatePosC"}) {
        for (const KeyCase& c : cases) {
            // A new rig for each case, because the component reads its starting angles once and a
            // moved arm could not be reset through its node.
            Loader rig(type, c.start, c.limits);
            rig.hold_keys(c.keys);
            rig.step(c.frames);
            rig.expect(c.expected, std::string(type) + ", " + c.what, type == std::string("RotatePosB"));
        }
    }
}

struct ButtonCase {
    const char* what;
    Angles start;
    Limits limits;
    std::initializer_list<const char*> pressed;
    std::initializer_list<KeyCode> keys;
    int frames;
    Angles expected;
};

// A press is called once and keeps its motion running in the frames that follow. With a key held
// as well, both take their step: 5 frames * 2 = 10 degrees. At the bottom, 0.5 - 1 falls below 0
// and is refused while the raise gives 1.5; the two frames after that add and subtract 1, so the
// arm ends at 1.5 and the bucket at -1.
TEST(RotatePosB, ButtonsStepTheArmAndBucketAndAddUpWithTheKeys) {
    const Limits l;
    const ButtonCase cases[] = {
        {"raise arm", {0, 0, 0}, l, {"anakolkaldirbuton"}, {}, 10, {10, -10, -10}},
        {"lower arm", {0, 0, 0}, l, {"anakolindirbuton"}, {}, 10, {-10, 10, 10}},
        {"raise bucket", {0, 0, 0}, l, {"onkovakaldirbuton"}, {}, 5, {0, 10, 5}},
        {"lower bucket", {0, 0, 0}, l, {"onkovaindirbuton"}, {}, 5, {0, -10, -5}},
        {"button and keys: two steps a frame", {0, 0, 0}, l, {"anakolkaldirbuton"}, {kArmMod, kArmUp}, 5, {10, -10, -10}},
        {"both arm buttons cancel in mid-travel", {0, 0, 0}, l, {"anakolkaldirbuton", "anakolindirbuton"}, {}, 10, {0, 0, 0}},
        // Under a step above the bottom the lower is refused once; from then on they cancel.
        {"both arm buttons at the bottom", {0.5f, 0, 0}, {0, 60, -30, 30},
         {"anakolkaldirbuton", "anakolindirbuton"}, {}, 3, {1.5f, -1, -1}},
        {"half a step below the top: refused whole", {29.5f, 0, 0}, l, {"anakolkaldirbuton"}, {}, 5, {29.5f, 0, 0}},
    };
    for (const ButtonCase& c : cases) {
        Loader rig("RotatePosB", c.start, c.limits);
        for (const char* op : c.pressed) rig.press(op);
        rig.hold_keys(c.keys);
        rig.step(c.frames);
        rig.expect(c.expected, c.what);
    }
}

TEST(RotatePosB, ReleasedButtonsStopTheirMotion) {
    // Operations are looked up by their exact names, and the first release name is built
    // differently from the other three, so the spelling has to stay as it is.
    const std::pair<const char*, const char*> buttons[] = {{"anakolkaldirbuton", "anakolkaldirdur"},
                                                           {"anakolindirbuton", "anakolindirbutondur"},
                                                           {"onkovakaldirbuton", "onkovakaldirbutondur"},
                                                           {"onkovaindirbuton", "onkovaindirbutondur"}};
    for (auto [press, release] : buttons) {
        Loader rig("RotatePosB", {0, 0, 0});
        rig.press(press);
        // Three frames turn the arm by 3 or the bucket by 6, well inside the limits of 30, so a
        // standstill afterwards comes from the release and not from a refused step.
        rig.step(3);
        rig.press(release);
        // Taken after the release and before another frame, then compared exactly, so even a tiny
        // further step fails. Both nodes are checked because an arm motion turns the bucket too.
        engine::quat arm = rig.node("Arm").local_rotation(), bucket = rig.node("Bucket").local_rotation();
        rig.step(3);
        EXPECT_EQ(rig.node("Arm").local_rotation(), arm) << release;
        EXPECT_EQ(rig.node("Bucket").local_rotation(), bucket) << release;
    }
}

TEST(ArmAndBucket, TheCounterTurnCarriesTheBucketPastItsLimitsAndOnlyTheArmBringsItBack) {
    for (const char* type : {"RotatePosB", "RotatePosC"}) {
        // The bucket's range is -5..5, yet 20 frames of raising the arm take it to -20: the
        // counter-turn is not held to the bucket's limits, while its own keys are. From -20 they
        // would lead to -18 or -22, both out of range.
        Loader rig(type, {0, 0, 0}, {-30, 30, -5, 5});
        rig.hold_keys({kArmMod, kArmUp});
        rig.step(20);
        rig.release(kArmUp);
        rig.expect_z("Bucket", -20, type);
        // Beyond its lower limit by more than a step: both of its own motions are refused.
        for (KeyCode k : {kBucketUp, kBucketDown}) {
            rig.hold_keys({kBucketMod, k});
            rig.step(5);
            rig.release(k);
            rig.expect_z("Bucket", -20, std::string(type) + " bucket key refused");
        }
        // One key is enough here and for the bucket below, because both modifiers are still held
        // from the earlier steps. Releasing either of them above would stop the rest of the test
        // from moving anything.
        rig.hold(kArmDown);
        rig.step(20);
        rig.release(kArmDown);
        rig.expect_z("Bucket", 0, type);
        rig.hold(kBucketUp);
        // Back at 0, two steps of 2 give 4; a third would pass the limit of 5 and be refused.
        rig.step(2);
        rig.expect_z("Bucket", 4, std::string(type) + " bucket moves again");
    }
}

TEST(ArmAndBucket, AnglesReadAtStartWinOverTurnsByAnyoneElse) {
    for (const char* type : {"RotatePosB", "RotatePosC"}) {
        Loader rig(type, {10, 0, 0});
        // The component counts on from the angle it keeps, 10 + 1 = 11, and writes the full
        // rotation, so the outside turn to 80 and the tilt of 45 about x both disappear.
        rig.node("Arm").set_local_euler({45, 0, 80});
        rig.hold_keys({kArmMod, kArmUp});
        rig.step();
        rig.expect_z("Arm", 11, type);
    }
}

} // namespace
} // namespace machines_test
