/*
 * Reads the stored balance on each call instead of keeping a copy, and passes changes on to
 * T_Money.
 */
#include "game/menus/MoneyWallet.h"

#include "engine/prefs/Prefs.h"
#include "game/progress/PrefKeys.h"
#include "game/progress/T_Money.h"

namespace game::menus {

int MoneyWallet::balance() const { return game::progress::keys::Coins.read(prefs()); }

void MoneyWallet::change(int amount) { game::progress::T_Money::ChangeBalance(prefs(), amount); }

} // namespace game::menus
