#pragma once
// Offers the on-screen hook buttons only in their hook state: the release button (hokac) while
// the hook is stowed, the stow button (hokkapat) while it hangs on its rope. The hook's rigid body
// tells: it is kinematic exactly while the hook is stowed. The release button takes presses only
// while the crane's rope would hang from the boom head onto the hook, the stow button only while
// no load hangs from the hook, and the unsling button (a load's kes) only while one does.
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/scene/Registry.h"

namespace game::crane {

class CraneController;

class HookButtonsCrane : public engine::Component {
public:
    engine::Weak<engine::SceneObject> hook;          ///< the crane hook, carrying a rigid body; unset: the release button shows
    engine::Weak<engine::SceneObject> releaseButton; ///< the button bound to hokac
    engine::Weak<engine::SceneObject> stowButton;    ///< the button bound to hokkapat
    engine::Weak<engine::SceneObject> unslingButton; ///< the button bound to the loads' kes; unset: none
    engine::Weak<CraneController> craneControllerScript; ///< the crane whose boom head and load are checked; unset: always

    /// Shows the button that fits the hook's state and hides the other.
    void late_update() override;

    static void describe(engine::TypeBuilder<HookButtonsCrane>& t);

private:
    static void offer(engine::SceneObject& button, bool takes_presses);
};

} // namespace game::crane
