#pragma once
// What the framework's garage and shop charge: the game's one balance. It holds no money of its
// own: it reads "Coins" and changes it through T_Money, so the stored value, the money
// component's copy and its read-out stay equal.
#include "engine/core/Component.h"
#include "engine/scene/Registry.h"
#include "kits/driving/Wallet.h"

namespace game::menus {

class MoneyWallet : public engine::Component, public kits::driving::Wallet {
public:
    /// The stored balance, money.
    int balance() const override;
    /// Adds `amount` (money, negative to charge) through the scene's money component.
    void change(int amount) override;

    static void describe(engine::TypeBuilder<MoneyWallet>&) {}
};

} // namespace game::menus
