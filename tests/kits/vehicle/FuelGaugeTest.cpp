// The fuel gauge of the kit's on-screen controls follows the first vehicle's tank.
#include "kits/vehicle/FuelGauge.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "kits/vehicle/VehicleYard.h"

namespace vehicle_test {
namespace {

// Each case sets the tank directly and runs one frame, after which the gauge must show it. The bar
// is a share of its full width, so 60.2 gives 0.602 of it.
TEST(FuelGauge, BarAndLabelFollowTheTank) {
    Yard y(R"({"prefab": "vehicle_controls", "name": "Controls"},)");
    auto* gauge = y.scene().find_component<kits::vehicle::FuelGauge>();
    engine::Image* bar = gauge->bar.get();
    engine::Text* label = gauge->label.get();
    struct Case { float fuel; const char* text; bool low; } cases[] = {
        {100, "FUEL 100", false}, {60.2f, "FUEL 61", false}, {25, "FUEL 25", true}, {0, "FUEL 0", true}};
    for (const Case& c : cases) {
        y.truck->fuelTank = c.fuel;
        y.step();
        EXPECT_NEAR(bar->size.x, gauge->fullWidth * c.fuel / 100.0f, 0.01f) << c.text;
        EXPECT_EQ(label->text, c.text);
        EXPECT_EQ(bar->color == gauge->lowColor, c.low) << c.text;
    }
}

} // namespace
} // namespace vehicle_test
