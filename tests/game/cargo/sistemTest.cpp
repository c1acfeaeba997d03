// sistem shows the delivery target once "hedefs" is raised and clears the flag.
#include "game/cargo/sistem.h"

#include "engine/prefs/Prefs.h"
#include "game/cargo/ZoneYard.h"

namespace cargo_test {
namespace {

const std::string kTarget = R"({"name": "Target", "active": false},
    {"name": "System", "components": [{"type": "sistem", "hedefyeri": "@Target"}]},)";

TEST(sistem, ARaisedFlagShowsTheTargetOnceAndIsCleared) {
    ZoneYard y(kTarget);
    EXPECT_FALSE(y.object("Target").active_self());
    y.engine().prefs().set_int("hedefs", 1);
    y.step();
    EXPECT_TRUE(y.object("Target").active_self());
    EXPECT_EQ(y.engine().prefs().get_int("hedefs"), 0);
    EXPECT_EQ(engine::Log::take(), std::vector<std::string>{"hedef olustu"});
    y.step(5);
    EXPECT_TRUE(engine::Log::take().empty()) << "acted on once";
}

TEST(sistem, AFlagLeftRaisedShowsTheTargetOnTheFirstFrame) {
    ZoneYard y("");
    y.engine().prefs().set_int("hedefs", 1);
    y.build(kTarget); // ZoneYard steps one frame after loading
    EXPECT_TRUE(y.object("Target").active_self());
}

} // namespace
} // namespace cargo_test
