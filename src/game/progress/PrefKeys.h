#pragma once
// Every entry the game keeps in the preferences store, declared once. The texts and types are a
// stored format (a later build reads what an earlier one wrote): never change them. Absent
// entries read as 0, 0.0 and "" to everyone; the first-run defaults are written by the driving
// framework's seeding (kits/driving/SharedKeys.h holds the entries it shares with us).
#include "engine/prefs/PrefKey.h"
#include "kits/driving/SettingsKeys.h"
#include "kits/driving/SharedKeys.h"
#include "kits/driving/UpgradeKeys.h"

namespace game::progress::keys {

using engine::ComposedKey;
using engine::FloatKey;
using engine::IntKey;
using engine::TextKey;
namespace shared = kits::driving::keys;

// Level progress. A level index is 0 for the first level; a level is unlocked when its index is
// below "TruckLevelNum".
inline constexpr IntKey TruckLevelID{"TruckLevelID"};             ///< level the game scene shows; absent 0
inline constexpr IntKey TruckLevelNum = shared::TruckLevelNum;    ///< unlocked count; absent 0, seeded 1
inline constexpr ComposedKey<IntKey> Star{"Star"};                ///< + level: stars 0..3; absent 0
inline constexpr ComposedKey<FloatKey> TruckMinutes{"TruckMinutes"}; ///< + level: best time left, minutes
inline constexpr ComposedKey<FloatKey> TruckSeconds{"TruckSeconds"}; ///< + level: best time left, seconds (0..<60)

// Economy.
inline constexpr IntKey Coins = shared::Coins;     ///< the balance; absent 0, seeded the starting amount
inline constexpr IntKey LevelXP = shared::LevelXP; ///< experience; absent 0, seeded 1
inline constexpr IntKey ikix{"ikix"};              ///< 1 once the second vehicle is bought
inline constexpr IntKey ucx{"ucx"};                ///< 1 once the third vehicle is bought
inline constexpr IntKey dortx{"dortx"};            ///< 1 once the fourth vehicle is bought
inline constexpr IntKey besx{"besx"};              ///< 1 once the fifth vehicle is bought

// Statistics.
inline constexpr IntKey TotalPassed = shared::TotalPassed;   ///< levels finished by the finish routine
inline constexpr IntKey PassedLevels = shared::PassedLevels; ///< finishes that unlocked a level
inline constexpr IntKey TotalFailed = shared::TotalFailed;   ///< levels failed

// Deliveries: flags within one scene, saved at once by their writers.
inline constexpr IntKey sayi{"sayi"};     ///< cargo delivered so far in this level; deleted at level start
inline constexpr IntKey hedefs{"hedefs"}; ///< 1 asks the scene to show the delivery target

// Profile and appearance.
inline constexpr TextKey profilename{"profilename"};   ///< player name; saved at once
inline constexpr TextKey companyname{"companyname"};   ///< company name; saved at once
inline constexpr IntKey profilkontrol{"profilkontrol"}; ///< 1 once a profile was saved; saved at once
inline constexpr IntKey TruckID = shared::TruckID;     ///< truck chosen in the garage
inline constexpr ComposedKey<IntKey> TruckColor = shared::TruckColor; ///< + truck: colour index; seeded 0 and 1
inline constexpr IntKey FirstRun = shared::FirstRun;   ///< shared::kFirstRunDone once seeded

// The framework's own entries: the player's settings and the upgrades (the game reads the upgrades only through the framework).
inline constexpr FloatKey SoundVolume = shared::SoundVolume;      ///< volume 0..1; absent means full
inline constexpr IntKey SoundMuted = shared::SoundMuted;          ///< 1 while the sound is muted
inline constexpr IntKey PauseWhenAway = shared::PauseWhenAway;    ///< 0 plays on while the window has no focus; absent: stands still
inline constexpr IntKey Fullscreen = shared::Fullscreen;          ///< 1 full screen, 0 a window; absent: not chosen
inline constexpr ComposedKey<IntKey> UpgradeEngine = shared::UpgradeEngine; ///< + truck: engine level 0..3
inline constexpr ComposedKey<IntKey> UpgradeBrakes = shared::UpgradeBrakes; ///< + truck: brakes level 0..3
inline constexpr ComposedKey<IntKey> UpgradeTyres = shared::UpgradeTyres;   ///< + truck: tyres level 0..3

} // namespace game::progress::keys
