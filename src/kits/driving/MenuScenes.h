#pragma once
// The menu scenes the framework's garage and the game's menus load by name.
namespace kits::driving {

inline constexpr const char* kEntryScene = "giris"; ///< the entry menu, where finishing and settings return
inline constexpr const char* kGarageScene = "Garage"; ///< the garage: truck choice, purchase and colour
inline constexpr const char* kShopScene = "Shop";   ///< the upgrades shop for the chosen truck

} // namespace kits::driving
