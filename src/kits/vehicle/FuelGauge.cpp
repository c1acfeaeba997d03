/*
 * Redraws a fuel bar and its label every frame from the watched vehicle's tank.
 */
#include "kits/vehicle/FuelGauge.h"

#include <cmath>
#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "kits/vehicle/VehicleController.h"

namespace kits::vehicle {

void FuelGauge::update() {
    // The search is repeated each frame until a vehicle is found.
    if (!vehicle.get()) vehicle = VehicleController::first_in(scene());
    const VehicleController* v = vehicle.get();
    if (!v) return;
    // A capacity of zero or less counts as an empty tank, which avoids the division.
    float share = v->fuelCapacity > 0.0f ? v->fuelTank / v->fuelCapacity : 0.0f;
    if (engine::Image* b = bar.get()) {
        b->size.x = fullWidth * share;
        b->color = share <= kLowShare ? lowColor : fullColor;
    }
    // Rounded up, so 0.2 left shows as 1 and the label does not read 0 while fuel remains.
    int units = static_cast<int>(std::ceil(v->fuelTank));
    if (engine::Text* t = label.get(); t && units != shownUnits) {
        t->text = "FUEL " + std::to_string(units);
        shownUnits = units;
    }
}

void FuelGauge::describe(engine::TypeBuilder<FuelGauge>& t) {
    t.field("vehicle", &FuelGauge::vehicle);
    t.field("bar", &FuelGauge::bar);
    t.field("label", &FuelGauge::label);
    t.field("fullWidth", &FuelGauge::fullWidth);
    t.field("fullColor", &FuelGauge::fullColor);
    t.field("lowColor", &FuelGauge::lowColor);
    t.hidden("shownUnits", &FuelGauge::shownUnits);
}

} // namespace kits::vehicle
