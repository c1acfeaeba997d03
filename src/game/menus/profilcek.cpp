/*
 * Copies the two saved names from the preferences store into their labels; an unset label is
 * skipped without holding back the other.
 */
#include "game/menus/profilcek.h"

#include "engine/prefs/Prefs.h"
#include "game/progress/PrefKeys.h"

namespace game::menus {

namespace keys = game::progress::keys;

void profilcek::fill() {
    if (auto* t = sirket.get()) t->text = keys::companyname.read(prefs());
    if (auto* t = sahip.get()) t->text = keys::profilename.read(prefs());
}

void profilcek::describe(engine::TypeBuilder<profilcek>& t) {
    t.field("sirket", &profilcek::sirket);
    t.field("sahip", &profilcek::sahip);
    t.field("para", &profilcek::para);
}

} // namespace game::menus
