#pragma once
// The fuel gauge on screen: a bar whose length follows the driven vehicle's tank and a label
// with the fuel left in whole units. The bar turns to the low colour at a quarter tank.
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/scene/Registry.h"

namespace engine {
class Image;
class Text;
} // namespace engine

namespace kits::vehicle {

class VehicleController;

class FuelGauge : public engine::Component {
public:
    static constexpr float kLowShare = 0.25f; ///< the bar shows the low colour at or below this share of a full tank

    engine::Weak<VehicleController> vehicle; ///< the vehicle watched; none: the first one in the scene
    engine::Weak<engine::Image> bar;         ///< its width follows the tank, left edge fixed
    engine::Weak<engine::Text> label;        ///< "FUEL" and the whole units left
    float fullWidth = 180.0f;                ///< bar width with a full tank, canvas units
    engine::Color32 fullColor{96, 200, 90, 255}; ///< bar colour above the low share
    engine::Color32 lowColor{230, 70, 50, 255};  ///< bar colour at or below it

    void update() override;

    static void describe(engine::TypeBuilder<FuelGauge>& t);

private:
    int shownUnits = -1; ///< units on the label, so the text is rebuilt only when they change
};

} // namespace kits::vehicle
