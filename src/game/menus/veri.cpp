/*
 * Puts the saved company name on the scene's sign at start; a name saved later shows only after
 * the next start.
 */
#include "game/menus/veri.h"

#include "engine/prefs/Prefs.h"
#include "game/progress/PrefKeys.h"

namespace game::menus {

void veri::start() {
    if (auto* sign = sirket.get()) sign->text = game::progress::keys::companyname.read(prefs());
}

void veri::describe(engine::TypeBuilder<veri>& t) {
    t.field("sirket", &veri::sirket);
    t.field("ad", &veri::ad);
    t.field("sirad", &veri::sirad);
    t.op("kaydet", &veri::kaydet);
}

} // namespace game::menus
