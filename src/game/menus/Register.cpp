/*
 * Ties each menu component class to the name it is registered under, the name being spelled
 * exactly like the class. The add calls are templates over the component types, so each class
 * needs its full definition here, which is why this many headers are included. The two preset
 * markers are added as drift and serbest, not as PresetScene instances.
 */
#include "game/menus/Register.h"

#include "game/menus/ColorPicker.h"
#include "game/menus/MainMenu.h"
#include "game/menus/MenuPanels.h"
#include "game/menus/MoneyWallet.h"
#include "game/menus/UpgradeTuning.h"
#include "game/menus/ayarlar.h"
#include "game/menus/drift.h"
#include "game/menus/giris.h"
#include "game/menus/kontrol.h"
#include "game/menus/parket.h"
#include "game/menus/profilcek.h"
#include "game/menus/profilsistem.h"
#include "game/menus/serbest.h"
#include "game/menus/veri.h"

namespace game::menus {

void register_components(engine::Registry& registry) {
    registry.add<MainMenu>("MainMenu");
    registry.add<giris>("giris");
    registry.add<ayarlar>("ayarlar");
    registry.add<kontrol>("kontrol");
    registry.add<profilsistem>("profilsistem");
    registry.add<profilcek>("profilcek");
    registry.add<veri>("veri");
    registry.add<ColorPicker>("ColorPicker");
    registry.add<serbest>("serbest");
    registry.add<drift>("drift");
    registry.add<parket>("parket");
    registry.add<MenuPanels>("MenuPanels");
    registry.add<MoneyWallet>("MoneyWallet");
    registry.add<UpgradeTuning>("UpgradeTuning");
}

} // namespace game::menus
