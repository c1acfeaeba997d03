#pragma once
// The preference entries the driving framework reads and writes, which the game shares with it
// (the game's full table, game/progress/PrefKeys.h, names these same entries). Their texts and
// types are a stored format: never change them.
#include "engine/prefs/PrefKey.h"

namespace kits::driving::keys {

inline constexpr engine::IntKey FirstRun{"FirstRun"};         ///< kFirstRunDone once the seeding has run
inline constexpr engine::IntKey TruckLevelNum{"TruckLevelNum"}; ///< unlocked count of levels
inline constexpr engine::IntKey Coins{"Coins"};               ///< the money balance
inline constexpr engine::IntKey LevelXP{"LevelXP"};           ///< experience points
inline constexpr engine::IntKey TotalPassed{"TotalPassed"};   ///< levels finished
inline constexpr engine::IntKey PassedLevels{"PassedLevels"}; ///< finishes that unlocked a level
inline constexpr engine::IntKey TotalFailed{"TotalFailed"};   ///< levels failed
inline constexpr engine::IntKey TruckID{"TruckID"};           ///< truck chosen in the garage
inline constexpr engine::ComposedKey<engine::IntKey> TruckColor{"TruckColor"}; ///< + truck index: colour index

/// What the first-run seeding writes (besides the starting amount, a scene setting).
inline constexpr int kFirstRunDone = 3;     ///< "FirstRun" after seeding
inline constexpr int kSeedUnlocked = 1;     ///< "TruckLevelNum": the first level open
inline constexpr int kSeedLevelXP = 1;      ///< "LevelXP"
inline constexpr int kSeedColours[] = {0, 1}; ///< "TruckColor0" and "TruckColor1", in this order

} // namespace kits::driving::keys
