#pragma once
// Offers one crane-work button at a time in one place on the switchboard: CRANE ON while the crane
// is unpowered, CRANE OFF while it is powered (the crane's onOffCrane_Bool tells).
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/scene/Registry.h"

namespace game::crane {

class CraneController;

class CraneWorkButtons : public engine::Component {
public:
    engine::Weak<CraneController> craneControllerScript; ///< the crane whose power decides
    engine::Weak<engine::SceneObject> onButton;          ///< the button bound to vincaktif
    engine::Weak<engine::SceneObject> offButton;         ///< the button bound to vinckapali

    /// Shows the button that fits the crane's power and hides the other.
    void late_update() override;

    static void describe(engine::TypeBuilder<CraneWorkButtons>& t);
};

} // namespace game::crane
