#pragma once
// The fuel station of a scene. A collider entering its trigger volume opens the fuel menu (and
// a vehicle-kit vehicle entering becomes the watched vehicle when none is); its three buttons sell
// 25, 75 or 100 fuel for 100, 150 or 200 money from the one balance, or show the not-enough-money
// panel. Three seconds after start the scene's first vehicle is watched, and stays watched when it
// drives off; while its tank is empty the out-of-fuel panel shows, and the rewarded advert's
// odulver refuels 50 for free. Every refuel starts the engine again.
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/scene/Registry.h"

namespace engine {
class AudioSource;
class SceneObject;
} // namespace engine

namespace kits::vehicle {
class VehicleController;
}

namespace game::progress {

class FuelStation : public engine::Component {
public:
    static constexpr float kWatchDelay = 3.0f; ///< seconds after start until the scene's vehicle is watched
    static constexpr float kRewardFuel = 50.0f; ///< fuel of the rewarded refuel, fuel units

    inline static engine::Weak<FuelStation> instance;        ///< the station of the scene that started last
    engine::Weak<kits::vehicle::VehicleController> targetVehicle; ///< watched and fuelled; none until found
    engine::Weak<kits::vehicle::VehicleController> kamyon;   ///< the scene's vehicle, set with the first watch
    float refillSpeed = 1.0f;                                 ///< kept for the scenes
    engine::Weak<engine::SceneObject> fuelmenu;               ///< the fuel menu with the three buttons
    engine::Weak<engine::AudioSource> cash;                   ///< the till sound of a refuel
    std::int32_t totalMoney = 0;                              ///< the balance read at start, money
    std::string totalMoneyKey;                                ///< key of the balance: "Coins"
    engine::Weak<engine::SceneObject> bakiye;                 ///< the not-enough-money panel
    engine::Weak<engine::SceneObject> bitti;                  ///< the out-of-fuel panel

    void start() override;
    /// Shows the out-of-fuel panel exactly while the watched vehicle's tank is empty.
    void update() override;
    void on_trigger_enter(engine::Collider& other) override;
    void on_trigger_exit(engine::Collider& other) override;

    /// 25 fuel for 100.
    void bir();
    /// 75 fuel for 150.
    void iki();
    /// 100 fuel for 200.
    void uc();
    /// The rewarded refuel: 50 fuel, free; hides the out-of-fuel panel.
    void odulver();

    static void describe(engine::TypeBuilder<FuelStation>& t);

private:
    engine::Routine watch_later();
    void purchase(std::int32_t price, float fuel);
    /// Adds fuel to the watched vehicle (if any), plays the till, starts the engine.
    void refuel(float fuel, bool hide_empty_panel);
};

} // namespace game::progress
