#pragma once
// The framework's upgrade levels, kept per truck under keys of its own (the game's full table,
// game/progress/PrefKeys.h, names them too). Stored format: never change the texts or types.
#include "engine/prefs/PrefKey.h"

namespace kits::driving::keys {

inline constexpr engine::ComposedKey<engine::IntKey> UpgradeEngine{"UpgradeEngine"}; ///< + truck: engine level 0..3
inline constexpr engine::ComposedKey<engine::IntKey> UpgradeBrakes{"UpgradeBrakes"}; ///< + truck: brakes level 0..3
inline constexpr engine::ComposedKey<engine::IntKey> UpgradeTyres{"UpgradeTyres"};   ///< + truck: tyres level 0..3

} // namespace kits::driving::keys
