#pragma once
// The upgrades shop for the chosen truck ("TruckID"): engine, brakes and tyres, each bought level
// by level up to kMaxLevel and paid through the scene's wallet. The levels are read by whoever
// tunes the truck in the levels (upgrade_level).
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/scene/Registry.h"
#include "engine/ui/Text.h"

namespace engine {
class Prefs;
}

namespace kits::driving {

enum class UpgradePart { Engine, Brakes, Tyres };

/// Highest level of each part.
inline constexpr int kMaxUpgradeLevel = 3;
/// The stored level of `part` for `truck`, held to 0..kMaxUpgradeLevel.
int upgrade_level(const engine::Prefs& prefs, UpgradePart part, int truck);

class VehicleUpgrades : public engine::Component {
public:
    std::vector<int> prices{400, 900, 1600};          ///< price of level 1, 2 and 3 of any part
    std::vector<engine::Weak<engine::Text>> levelTexts; ///< engine, brakes, tyres: "Level 2 / 3"
    std::vector<engine::Weak<engine::Text>> priceTexts; ///< engine, brakes, tyres: the next level's price

    /// Shows the chosen truck's levels.
    void start() override { refresh(); }
    void buy_engine() { buy(UpgradePart::Engine); }
    void buy_brakes() { buy(UpgradePart::Brakes); }
    void buy_tyres() { buy(UpgradePart::Tyres); }
    /// Back to the garage.
    void garage();

    static void describe(engine::TypeBuilder<VehicleUpgrades>& t);

private:
    /// The next level when the wallet holds its price (charged through the wallet); else nothing.
    void buy(UpgradePart part);
    void refresh();
};

} // namespace kits::driving
