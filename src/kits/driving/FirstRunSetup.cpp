#include "kits/driving/FirstRunSetup.h"

#include <iterator>

#include "kits/driving/SharedKeys.h"

namespace kits::driving {

// Written in this order, without a save: the store reaches the disk with the next save.
void FirstRunSetup::on_create() {
    if (keys::FirstRun.read(prefs()) == keys::kFirstRunDone) return;
    keys::FirstRun.write(prefs(), keys::kFirstRunDone);
    keys::TruckLevelNum.write(prefs(), keys::kSeedUnlocked);
    for (int truck = 0; truck < static_cast<int>(std::size(keys::kSeedColours)); ++truck)
        keys::TruckColor.at(truck).write(prefs(), keys::kSeedColours[truck]);
    keys::Coins.write(prefs(), startingCoins);
    keys::LevelXP.write(prefs(), keys::kSeedLevelXP);
}

void FirstRunSetup::describe(engine::TypeBuilder<FirstRunSetup>& t) { t.field("startingCoins", &FirstRunSetup::startingCoins); }

} // namespace kits::driving
