/*
 * Sells fuel to one watched vehicle and drives the station's panels. The target comes from the
 * trigger or from the delayed search begun in start, and update, purchase and refuel all work
 * through it. The buttons go through purchase, which checks and charges the balance before calling
 * refuel; the reward calls refuel directly.
 */
#include "game/progress/FuelStation.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/prefs/Prefs.h"
#include "game/progress/PrefKeys.h"
#include "game/progress/T_Money.h"
#include "kits/vehicle/VehicleController.h"

namespace game::progress {
namespace {
using kits::vehicle::VehicleController;

void set_shown(const engine::Weak<engine::SceneObject>& o, bool on) {
    if (engine::SceneObject* object = o.get()) object->set_active(on);
}
} // namespace

void FuelStation::start() {
    // Read once for display or scene use; purchase checks the stored Coins balance instead.
    totalMoney = prefs().get_int(totalMoneyKey);
    instance = this;
    start_routine("watch_later", watch_later());
}

engine::Routine FuelStation::watch_later() {
    co_await engine::wait_seconds(kWatchDelay);
    // Replaces a vehicle that the trigger may have set during the first three seconds.
    targetVehicle = VehicleController::first_in(scene());
    kamyon = targetVehicle;
}

// The panel goes again once the tank holds fuel, however it came: bought, rewarded or added.
void FuelStation::update() {
    const VehicleController* v = targetVehicle.get();
    engine::SceneObject* panel = bitti.get();
    if (!v || !panel) return;
    const bool empty = v->fuelTank <= 0.0f;
    // Switches the panel only when its state differs from the tank's, not on every frame.
    if (panel->active_self() != empty) panel->set_active(empty);
}

void FuelStation::on_trigger_enter(engine::Collider& other) {
    // The menu opens for any collider, before the check for a vehicle.
    set_shown(fuelmenu, true);
    if (targetVehicle.get()) return;
    if (VehicleController* v = VehicleController::on_or_above(other.object())) targetVehicle = v;
}

// The vehicle that drives off stays watched: its empty tank must still show the out-of-fuel
// panel, the only free refuel away from the station.
void FuelStation::on_trigger_exit(engine::Collider&) {
    set_shown(fuelmenu, false);
    set_shown(bakiye, false);
}

void FuelStation::bir() { purchase(100, 25.0f); }
void FuelStation::iki() { purchase(150, 75.0f); }
void FuelStation::uc() { purchase(200, 100.0f); }

// The price must be covered, not exceeded: for iki a balance of 150 passes, while 149 shows bakiye
// and ends before any charge or fuel.
void FuelStation::purchase(std::int32_t price, float fuel) {
    if (keys::Coins.read(prefs()) < price) {
        set_shown(bakiye, true);
        return;
    }
    T_Money::ChangeBalance(prefs(), -price);
    // The out-of-fuel panel is left to update, which hides it once the tank is above 0.
    refuel(fuel, false);
}

void FuelStation::odulver() { refuel(kRewardFuel, true); }

void FuelStation::refuel(float fuel, bool hide_empty_panel) {
    VehicleController* v = targetVehicle.get();
    if (v) v->addFuel(fuel);
    if (engine::AudioSource* till = cash.get()) till->play();
    // The reward hides the panel at once instead of waiting for the next update.
    if (hide_empty_panel) set_shown(bitti, false);
    // Comes after addFuel, so the engine is started with the new fuel already added.
    if (v) v->startEngine();
}

void FuelStation::describe(engine::TypeBuilder<FuelStation>& t) {
    t.field("targetVehicle", &FuelStation::targetVehicle);
    t.field("kamyon", &FuelStation::kamyon);
    t.field("refillSpeed", &FuelStation::refillSpeed);
    t.field("fuelmenu", &FuelStation::fuelmenu);
    t.field("cash", &FuelStation::cash);
    t.field("totalMoney", &FuelStation::totalMoney);
    t.field("totalMoneyKey", &FuelStation::totalMoneyKey);
    t.field("bakiye", &FuelStation::bakiye);
    t.field("bitti", &FuelStation::bitti);
    t.op("bir", &FuelStation::bir);
    t.op("iki", &FuelStation::iki);
    t.op("uc", &FuelStation::uc);
    t.op("odulver", &FuelStation::odulver);
}

} // namespace game::progress
