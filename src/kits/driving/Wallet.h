#pragma once
// The money the framework's garage and shop charge: the game's money component implements it
// (the framework tests the balance itself, then charges through it), so the one balance stays in
// one place.
namespace kits::driving {

class Wallet {
public:
    virtual ~Wallet() = default;
    /// The balance now.
    virtual int balance() const = 0;
    /// Adds `amount` (negative to charge) to the balance.
    virtual void change(int amount) = 0;
};

} // namespace kits::driving
