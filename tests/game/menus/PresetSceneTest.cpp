#include <gtest/gtest.h>

#include <string>

#include "MenuRig.h"
#include "kits/vehicle/VehicleController.h"

namespace {

TEST(PresetScene, SerbestAndDriftChooseTheirPresetAndParketLeavesTheVehicles) {
    struct Case { const char* marker; int preset; } cases[] = {{"serbest", 0}, {"drift", 2}, {"parket", 1}};
    for (const Case& c : cases) {
        menu_rig::Rig r;
        ASSERT_TRUE(r.h.load_text(std::string(R"({"name": "lot", "objects": [
            {"prefab": "cargo_truck", "name": "Truck", "overrides": {".": {"components": {"VehicleController": {"drivingPreset": 1}}}}},
            {"name": "Marker", "components": [{"type": ")") + c.marker + R"("}]}]})"))
            << r.h.load_error();
        r.h.step(2);
        EXPECT_EQ(r.h.scene().find_component<kits::vehicle::VehicleController>()->drivingPreset, c.preset) << c.marker;
    }
}

} // namespace
