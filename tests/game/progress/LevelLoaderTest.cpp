// The game scene's level loader and the elapsed-time label.
#include "ProgressRig.h"
#include "game/progress/PrefKeys.h"

namespace progress_test {
namespace {

namespace keys = game::progress::keys;

// Level1 starts inactive and the other two active, so for any chosen index the loader must switch
// at least one object to leave a single level shown.
constexpr const char* kThreeLevels = R"({"name": "levels", "objects": [
    {"name": "Loader", "components": [{"type": "LevelLoader", "Levels": ["@Level0", "@Level1", "@Level2"]}]},
    {"name": "Level0"}, {"name": "Level1", "active": false}, {"name": "Level2"}]})";

TEST(LevelLoader, ShowsTheChosenLevelOnlyAndTheNearestOneForAnIndexOutsideTheList) {
    // An index past the end falls back to the last level, so 3 and 40 both give 2, while -1 gives
    // 0.
    struct Case { int stored; int shown; } cases[] = {{0, 0}, {1, 1}, {2, 2}, {3, 2}, {40, 2}, {-1, 0}};
    for (const Case& c : cases) {
        ProgressRig r;
        keys::TruckLevelID.write(r.prefs(), c.stored);
        ASSERT_TRUE(r.h.load_text(kThreeLevels)) << r.h.load_error();
        r.h.step();
        for (int i = 0; i < 3; ++i) EXPECT_EQ(r.shown("Level" + std::to_string(i)), i == c.shown) << c.stored << " " << i;
        EXPECT_EQ(keys::TruckLevelID.read(r.prefs()), c.shown) << "the per-level entries follow the level shown";
    }
}

TEST(Timer, ShowsMinutesSecondsAndHundredthsSinceTheLevelStarted) {
    ProgressRig r;
    ASSERT_TRUE(r.h.load_text(R"({"name": "t", "objects": [{"prefab": "elapsed_time", "name": "Clock"}]})")) << r.h.load_error();
    r.h.set_frame_time(0.125f); // exact in binary, so the hundredths are too
    r.h.step();
    EXPECT_EQ(r.text("Clock/Label"), "00 : 00 : 00");
    // 601 frames of 0.125 s make 75.125 s, which is 1 min 15 s and 12.5 hundredths; the half is
    // cut off, not rounded up.
    r.h.step(601);
    EXPECT_EQ(r.text("Clock/Label"), "01 : 15 : 12");
}

} // namespace
} // namespace progress_test
