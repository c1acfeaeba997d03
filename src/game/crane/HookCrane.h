#pragma once
// The crane hook's own component: writes the rope length of its CraneController into the hook's
// joint and sets the hook's constant force.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/scene/Registry.h"

namespace game::crane {

class CraneController;

class HookCrane : public engine::Component {
public:
    engine::Weak<CraneController> craneControllerScript; ///< the crane whose limitHook this hook applies

    /// Writes the rope length into the hook's joint, then calls Imp.
    void UpDownHook();
    /// Sets the hook's constant force.
    void Imp();

    static void describe(engine::TypeBuilder<HookCrane>& t);
};

} // namespace game::crane
