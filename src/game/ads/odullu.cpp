/*
 * Connects the SDK's rewarded video to the fuel station. After start has registered the handlers
 * and loaded a first video, ac shows it, the rewarded event refuels, and the closed event loads
 * the next. The video belongs to the SDK, so the component holds a plain pointer and must take its
 * handlers off when destroyed.
 */
#include "game/ads/odullu.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "game/ads/AdUnits.h"
#include "game/progress/FuelStation.h"
#include "kits/ads/AdFieldCodec.h"
#include "kits/ads/AdService.h"

namespace game::ads {

void odullu::start() {
    kits::ads::AdSdk* sdk = kits::ads::sdk_of(scene());
    if (!sdk) return;
    sdk->initialize([] {});
    reklamObjesi = &sdk->rewarded();
    unit_ = ad_unit(scene(), "rewarded"); // read once: a new advert is asked for after each one
    // Both handlers go on before the first load, so they are in place for whatever that load
    // brings.
    reklamObjesi->closed.add(*this, [this] { YeniReklamAl(); });
    // The reward hangs on this event and not on closed, so closing alone refuels nothing.
    reklamObjesi->rewarded.add(*this, [this](const kits::ads::Reward& r) { OyuncuyuOdullendir(r); });
    YeniReklamAl();
    start_routine("arac", find_vehicle());
}

void odullu::YeniReklamAl() {
    kits::ads::AdSdk* sdk = kits::ads::sdk_of(scene());
    if (sdk && reklamObjesi) reklamObjesi->load(kits::ads::AdRequest{}, unit_, sdk->timing());
}

void odullu::ac() {
    if (reklamObjesi) reklamObjesi->show();
    engine::Log::write("sistem geldi");
}

void odullu::OyuncuyuOdullendir(const kits::ads::Reward&) {
    // A scene without a station (or one whose station is gone) earns nothing, and says so.
    if (progress::FuelStation* station = progress::FuelStation::instance.get()) station->odulver();
    else engine::Log::write("rewarded refuel: no fuel station");
}

engine::Routine odullu::find_vehicle() {
    // Until these two seconds have passed, cars keeps whatever the scene gave it.
    co_await engine::wait_seconds(2.0);
    cars = kits::vehicle::VehicleController::first_in(scene());
}

void odullu::on_destroy() {
    // Null when start found no SDK; no handlers were added then.
    if (!reklamObjesi) return;
    reklamObjesi->closed.remove(*this);
    reklamObjesi->rewarded.remove(*this);
}

void odullu::describe(engine::TypeBuilder<odullu>& t) {
    t.hidden("altin", &odullu::altin);
    t.hidden("reklamObjesi", &odullu::reklamObjesi);
    t.field("cars", &odullu::cars);
    t.op("YeniReklamAl", &odullu::YeniReklamAl);
    t.op("ac", &odullu::ac);
    t.op("ceza", &odullu::ceza);
}

} // namespace game::ads
