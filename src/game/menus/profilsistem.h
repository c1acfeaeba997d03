#pragma once
// The profile form: the player's name and company name, stored and written to disk at once.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/scene/Registry.h"
#include "engine/ui/InputField.h"

namespace game::menus {

class profilsistem : public engine::Component {
public:
    engine::Weak<engine::InputField> name;       ///< the player's name
    engine::Weak<engine::InputField> company;    ///< the company name
    engine::Weak<engine::SceneObject> ilkmenu;   ///< kept for the scenes; no operation uses it
    engine::Weak<engine::SceneObject> endmenu;   ///< kept for the scenes; no operation uses it

    /// "profilkontrol" <- 1, then the store is saved.
    void profilsave();
    /// "profilename" and "companyname" <- the two fields' texts, then the store is saved.
    void SaveUsername();
    /// Quits the game.
    void exitss();

    static void describe(engine::TypeBuilder<profilsistem>& t);
};

} // namespace game::menus
