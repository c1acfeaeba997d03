// The telescopic-arm yard's on-screen buttons and key lines follow the player's keys: with the
// boom's key rebound, RAISE still raises it, and the panel names the new key.
#include <gtest/gtest.h>

#include "common/Harness.h"
#include "engine/core/Scene.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Text.h"

namespace {

float boom_angle(testing_support::Harness& h) {
    return h.object("Telehandler/BoomMount/BoomBase/Boom").node().local_euler().z;
}

TEST(TelescopeYard, TheBoomButtonsPressTheKeysThePlayerBound) {
    testing_support::Harness h;
    h.register_game();
    h.engine().controls().set_string("RotatePosC.KeyFOR1", "P");
    ASSERT_TRUE(h.load("telescope_yard")) << h.load_error();
    h.step(5);
    const float before = boom_angle(h);
    h.pointer_down("UI/MachineControls/BoomUp");
    h.step(30);
    h.pointer_up("UI/MachineControls/BoomUp");
    h.step();
    EXPECT_GT(boom_angle(h), before + 1.0f) << "RAISE holds LeftShift + P, the boom's key now";
    const std::string& keys = h.object("UI/MachineControls/Keys").get_component<engine::Text>()->text;
    EXPECT_EQ(keys.substr(0, keys.find('\n')), "Boom LeftShift + P / LeftShift + F");
}

} // namespace
