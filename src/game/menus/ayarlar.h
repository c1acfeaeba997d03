#pragma once
// The settings menu: graphics quality, the reset of every saved entry, and back to the entry
// menu. The reset button asks first (resetsor shows the question; its yes button runs resetgame,
// its no button resetkapat), so a single mis-tap never wipes a player's progress.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/scene/Registry.h"

namespace game::menus {

class ayarlar : public engine::Component {
public:
    engine::Weak<engine::SceneObject> resetSoru; ///< the "delete everything?" question panel

    void low();  ///< graphics quality 0
    void med();  ///< graphics quality 1
    void high(); ///< graphics quality 2
    /// Deletes every entry of the preferences store at once, closes the question and loads the
    /// menu again.
    void resetgame();
    /// Loads the entry menu "giris".
    void Retry();
    /// Shows the question before a reset.
    void resetsor();
    /// Closes the question: nothing is deleted.
    void resetkapat();

    static void describe(engine::TypeBuilder<ayarlar>& t);
};

} // namespace game::menus
