#include "game/cargo/kargo.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "game/progress/ParkingManager.h"

namespace game::cargo {

void kargo::on_create() { scene().find_component<progress::ParkingManager>(); }

void kargo::start() { level = scene().find_component<progress::ParkingManager>(); }

void kargo::on_trigger_enter(engine::Collider& other) {
    if (!other.object().compare_tag("kaya")) return;
    if (sayi >= kargosayisi) return;
    ++sayi;
    freeze(other);
    engine::Log::write(std::to_string(sayi));
    if (sayi < kargosayisi) return;
    if (progress::ParkingManager* manager = level.get()) manager->finishx();
    completed();
}

void kargo::freeze(engine::Collider& item) {
    // The body on the collider's own object; a collider on a part of an item takes the body it
    // moves with, so an item built of parts freezes too instead of failing.
    engine::RigidBody* body = item.object().get_component<engine::RigidBody>();
    if (!body) body = item.attached_rigidbody();
    item.set_enabled(false);
    if (body) body->set_kinematic(true);
}

void kargox::completed() {
    if (engine::SceneObject* hidden = myPrefab.get()) hidden->set_active(false);
}

} // namespace game::cargo
