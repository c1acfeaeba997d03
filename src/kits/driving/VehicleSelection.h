#pragma once
// The garage's truck choice: the trucks stand on the turntable one at a time, browsed with next
// and previous; a truck's select button makes it the truck the levels use ("TruckID"). Each
// truck shows its own button group (select, buy) while it is on the turntable; the money
// component decides which of those are usable.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/scene/Registry.h"
#include "engine/ui/Text.h"

namespace kits::driving {

class VehicleSelection : public engine::Component {
public:
    std::vector<engine::Weak<engine::SceneObject>> vehicles; ///< the trucks, by truck index
    std::vector<engine::Weak<engine::SceneObject>> buttons;  ///< each truck's button group, by truck index
    std::vector<std::string> names;                         ///< each truck's name, by truck index
    engine::Weak<engine::Text> nameText;                     ///< shows the name of the truck on show
    engine::Weak<engine::Text> chosenText;                   ///< says whether it is the chosen truck
    engine::Weak<engine::SceneObject> loading;               ///< loading indicator for the shop

    /// Shows the chosen truck.
    void start() override;
    void next();     ///< the next truck (wraps)
    void previous(); ///< the previous truck (wraps)
    /// "TruckID" <- id (a truck of the list), and shows it.
    void SelectVehicle(int id);
    /// Loads the entry menu.
    void hoems();
    /// Shows `loading`, then loads the shop.
    void buyFromShop();

    static void describe(engine::TypeBuilder<VehicleSelection>& t);

private:
    void show(int index);
    int shown = 0; // the truck on the turntable
};

} // namespace kits::driving
