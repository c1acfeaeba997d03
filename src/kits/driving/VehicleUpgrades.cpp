/*
 * Sells truck upgrades and shows their levels and next prices. The chosen truck's id and the
 * levels live in the preferences, a level being stored per part and per truck, so buy and refresh
 * read them afresh on each call. A purchase charges the scene's wallet, stores the raised level
 * and redraws the texts.
 */
#include "kits/driving/VehicleUpgrades.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/prefs/Prefs.h"
#include "engine/runtime/Engine.h"
#include "kits/driving/MenuScenes.h"
#include "kits/driving/SharedKeys.h"
#include "kits/driving/UpgradeKeys.h"
#include "kits/driving/Wallet.h"

namespace kits::driving {
namespace {

// The array follows the order of UpgradePart, which indexes it unchecked; a new part needs its key
// at the matching place.
const engine::ComposedKey<engine::IntKey>& key_of(UpgradePart part) {
    static constexpr const engine::ComposedKey<engine::IntKey>* keys[] = {&keys::UpgradeEngine, &keys::UpgradeBrakes,
                                                                          &keys::UpgradeTyres};
    return *keys[static_cast<int>(part)];
}

} // namespace

// Clamping keeps a stored value outside the range usable: 7 reads as 3, and -1 as 0.
int upgrade_level(const engine::Prefs& prefs, UpgradePart part, int truck) {
    return std::clamp(key_of(part).at(truck).read(prefs), 0, kMaxUpgradeLevel);
}

void VehicleUpgrades::buy(UpgradePart part) {
    const int truck = keys::TruckID.read(prefs());
    const int level = upgrade_level(prefs(), part, truck);
    Wallet* wallet = scene().find_component<Wallet>();
    // The price list can be edited apart from kMaxUpgradeLevel, so both bounds are tested before
    // the level is used as an index.
    if (level >= kMaxUpgradeLevel || static_cast<std::size_t>(level) >= prices.size() || !wallet) return;
    // The current level indexes the price of the next one: at level 1 the default list gives 900,
    // and level 2 is then stored.
    const int price = prices[static_cast<std::size_t>(level)];
    if (wallet->balance() < price) return engine::Log::write("shop: " + std::to_string(price) + " needed");
    wallet->change(-price);
    key_of(part).at(truck).write(prefs(), level + 1);
    refresh();
}

void VehicleUpgrades::garage() { engine().load_scene(kGarageScene); }

void VehicleUpgrades::refresh() {
    const int truck = keys::TruckID.read(prefs());
    for (int p = 0; p < 3; ++p) {
        const int level = upgrade_level(prefs(), static_cast<UpgradePart>(p), truck);
        if (auto* t = static_cast<std::size_t>(p) < levelTexts.size() ? levelTexts[static_cast<std::size_t>(p)].get() : nullptr)
            t->text = "Level " + std::to_string(level) + " / " + std::to_string(kMaxUpgradeLevel);
        // A level with no further price shows as Full, under the same two bounds that buy tests.
        if (auto* t = static_cast<std::size_t>(p) < priceTexts.size() ? priceTexts[static_cast<std::size_t>(p)].get() : nullptr)
            t->text = static_cast<std::size_t>(level) < prices.size() && level < kMaxUpgradeLevel
                          ? std::to_string(prices[static_cast<std::size_t>(level)]) + " $" : "Full";
    }
}

void VehicleUpgrades::describe(engine::TypeBuilder<VehicleUpgrades>& t) {
    t.field("prices", &VehicleUpgrades::prices);
    t.field("levelTexts", &VehicleUpgrades::levelTexts);
    t.field("priceTexts", &VehicleUpgrades::priceTexts);
    t.op("buy_engine", &VehicleUpgrades::buy_engine);
    t.op("buy_brakes", &VehicleUpgrades::buy_brakes);
    t.op("buy_tyres", &VehicleUpgrades::buy_tyres);
    t.op("garage", &VehicleUpgrades::garage);
}

} // namespace kits::driving
