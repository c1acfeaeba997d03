/*
 * Counts deliveries across the zones of a scene through one stored number and switches the level's
 * objects over when the target is met. An entering item's tag picks how deliver treats the zone,
 * and deliver calls Complete at the target. The member sayi is only a copy; the stored value is
 * the one that counts.
 */
#include "game/cargo/kargosistem1.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/prefs/Prefs.h"
#include "game/progress/PrefKeys.h"

namespace game::cargo {
namespace {
void set_shown(const engine::Weak<engine::SceneObject>& o, bool on) {
    if (engine::SceneObject* object = o.get()) object->set_active(on);
}
} // namespace

void kargosistem1::start() {
    prefs().delete_key(progress::keys::sayi.text);
    sayi = progress::keys::sayi.read(prefs());
}

void kargosistem1::update() { sayi = progress::keys::sayi.read(prefs()); }

void kargosistem1::on_trigger_enter(engine::Collider& other) {
    if (other.object().compare_tag("Cargo")) deliver(true);
    else if (other.object().compare_tag("kargo2")) deliver(false);
}

void kargosistem1::deliver(bool close_zone) {
    // Reads the store again instead of trusting the copy, which another zone may have outdated
    // since the last update: with 2 stored and a copy of 1, this writes 3.
    sayi = progress::keys::sayi.read(prefs()) + 1;
    progress::keys::sayi.write(prefs(), sayi);
    prefs().save();
    engine::Log::write_parts("Kargo Bırakıldı", sayi);
    if (close_zone)
        if (auto* box = object().get_component<engine::BoxCollider>()) {
            box->set_enabled(false); // out of the world now; gone at the end of the frame
            scene().destroy(*box);
        }
    // An open zone can go past the target, and each further delivery then runs Complete again,
    // setting the same states.
    if (sayi >= kargosayisi) Complete();
}

void kargosistem1::Complete() {
    engine::Log::write("Level Tamamlandı");
    set_shown(finish, true);
    set_shown(arackontrol, false);
    set_shown(vinckontrol, false);
    set_shown(canvas, false);
}

void kargosistem1::describe(engine::TypeBuilder<kargosistem1>& t) {
    t.field("kargosayisi", &kargosistem1::kargosayisi);
    t.hidden("sayi", &kargosistem1::sayi);
    t.field("finish", &kargosistem1::finish);
    t.field("arackontrol", &kargosistem1::arackontrol);
    t.field("vinckontrol", &kargosistem1::vinckontrol);
    t.field("canvas", &kargosistem1::canvas);
}

} // namespace game::cargo
