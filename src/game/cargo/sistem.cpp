/*
 * Polls the stored hedefs flag every frame and activates hedefyeri when TrailerAttachPoint has set
 * it to 1.
 */
#include "game/cargo/sistem.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/prefs/Prefs.h"
#include "game/progress/PrefKeys.h"

namespace game::cargo {

void sistem::update() {
    if (progress::keys::hedefs.read(prefs()) != 1) return;
    engine::Log::write("hedef olustu");
    if (engine::SceneObject* target = hedefyeri.get()) target->set_active(true);
    // Without this write the steps above would repeat every frame. It runs even when hedefyeri is
    // gone.
    progress::keys::hedefs.write(prefs(), 0);
    prefs().save();
}

void sistem::describe(engine::TypeBuilder<sistem>& t) { t.field("hedefyeri", &sistem::hedefyeri); }

} // namespace game::cargo
