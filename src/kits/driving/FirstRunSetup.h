#pragma once
// The framework's start-up component of the menu scene: on the first start (and again after a
// reset of all saved data) it writes the first-run defaults: the first level unlocked, the two
// trucks' colours, the starting amount of money and the first experience point.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/scene/Registry.h"

namespace kits::driving {

class FirstRunSetup : public engine::Component {
public:
    std::int32_t startingCoins = 0; ///< money a new player starts with (set by the menu scene)

    /// Seeds before any component of the menu scene starts, so the level selection and the
    /// money read-out already see the defaults on the very first run.
    void on_create() override;

    static void describe(engine::TypeBuilder<FirstRunSetup>& t);
};

} // namespace kits::driving
