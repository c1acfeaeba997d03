// The two chase-camera framings, pressed on their on-screen buttons.
#include "game/cameras/kamerasistem.h"

#include <gtest/gtest.h>

#include "common/Harness.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "kits/vehicle/ChaseCamera.h"

namespace {

// Runs the whole chain from a press to the camera: the button's onPress binding calls a method of
// kamerasistem, which writes distance and height into the ChaseCamera its kamera field refers to.
TEST(kamerasistem, TheButtonsSetTheTruckAndTheCraneFraming) {
    testing_support::Harness h;
    h.register_game();
    ASSERT_TRUE(h.load_text(R"({"objects": [
        {"name": "Truck"},
        {"name": "Camera", "components": [{"type": "Camera"}, {"type": "ChaseCamera", "target": "@Truck"},
          {"type": "kamerasistem", "kamera": "@Camera:ChaseCamera"}]},
        {"name": "TruckView", "components": [{"type": "Image"}, {"type": "Button", "onPress": "@Camera:kamerasistem.kamerakamyon"}]},
        {"name": "CraneView", "components": [{"type": "Image"}, {"type": "Button", "onPress": "@Camera:kamerasistem.kameravinc"}]}]})"))
        << h.load_error();
    auto& camera = *h.scene().find_component<kits::vehicle::ChaseCamera>();
    // All three presses act on one scene, so the truck view comes back after the crane view has
    // overwritten both values. That last case fails if a framing can be set only once.
    struct Case { const char* button; float distance, height; } cases[] = {
        {"TruckView", 17.0f, 7.46f}, {"CraneView", 12.0f, 6.89f}, {"TruckView", 17.0f, 7.46f}};
    for (const Case& c : cases) {
        h.scene().find(c.button)->get_component<engine::Button>()->press();
        h.step();
        EXPECT_FLOAT_EQ(camera.distance, c.distance) << c.button;
        EXPECT_FLOAT_EQ(camera.height, c.height) << c.button;
    }
}

} // namespace
