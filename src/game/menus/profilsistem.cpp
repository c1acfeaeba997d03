/*
 * Stores the profile form in the preferences store; each write is followed by a save, so a quit
 * right after it loses nothing already entered.
 */
#include "game/menus/profilsistem.h"

#include "engine/runtime/Engine.h"
#include "engine/prefs/Prefs.h"
#include "game/progress/PrefKeys.h"

namespace game::menus {

namespace keys = game::progress::keys;

void profilsistem::profilsave() {
    keys::profilkontrol.write(prefs(), 1);
    prefs().save();
}

void profilsistem::SaveUsername() {
    // Both names are written on each call. A form field that is not set counts as empty text and
    // replaces the name stored before.
    keys::profilename.write(prefs(), name ? name->text : std::string());
    keys::companyname.write(prefs(), company ? company->text : std::string());
    prefs().save();
}

void profilsistem::exitss() { engine().quit(); }

void profilsistem::describe(engine::TypeBuilder<profilsistem>& t) {
    t.field("name", &profilsistem::name);
    t.field("company", &profilsistem::company);
    t.field("ilkmenu", &profilsistem::ilkmenu);
    t.field("endmenu", &profilsistem::endmenu);
    t.op("profilsave", &profilsistem::profilsave);
    t.op("SaveUsername", &profilsistem::SaveUsername);
    t.op("exitss", &profilsistem::exitss);
}

} // namespace game::menus
