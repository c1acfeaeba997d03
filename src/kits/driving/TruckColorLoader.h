#pragma once
// Paints a truck in the colour the player chose for it ("TruckColor" + truck index), wherever the
// truck appears: in the garage each truck names its own index, in the levels the truck stands for
// the chosen one ("TruckID"). It follows a change at once (the garage's colour buttons).
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/render/Material.h"
#include "engine/scene/Registry.h"

namespace kits::driving {

class TruckColorLoader : public engine::Component {
public:
    int truckIndex = -1;                ///< the truck painted; -1: the chosen truck ("TruckID")
    std::vector<engine::MaterialRef> paint; ///< the materials painted (cab, body panels)
    std::vector<engine::Color> Colors;  ///< the colours on offer, as the garage's colour buttons index them

    void start() override { repaint(); }
    void update() override { repaint(); }

    static void describe(engine::TypeBuilder<TruckColorLoader>& t);

private:
    /// A stored index outside Colors leaves the paint as it is.
    void repaint();

    int keyTruck = -1;      // the truck whose colour entry `colourKey` names (built once per truck)
    std::string colourKey;  // "TruckColor" + keyTruck
};

} // namespace kits::driving
