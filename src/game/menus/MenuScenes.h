#pragma once
// The scenes the menus load by name.
namespace game::menus {

inline constexpr const char* kEntryScene = "giris"; ///< the entry menu, where finishing and settings return
inline constexpr const char* kShopScene = "Shop";   ///< the upgrades shop

} // namespace game::menus
