#pragma once
// A keyboard shortcut for on-screen operations: when its key goes down it runs its bindings, the
// same ones a button would (F1 for the help overlay, Escape for a pause menu).
#include "engine/core/Component.h"
#include "engine/input/KeyCode.h"
#include "engine/scene/Registry.h"
#include "engine/ui/BindingList.h"

namespace kits::driving {

class KeyShortcut : public engine::Component {
public:
    engine::KeyCode key = engine::KeyCode::None; ///< the shortcut's key
    engine::BindingList onPress;                 ///< run when the key goes down

    void update() override;

    static void describe(engine::TypeBuilder<KeyShortcut>& t);
};

} // namespace kits::driving
