#pragma once
// An on-screen button that acts like a keyboard key: while held, the key reads as held, it is
// pressed in the frame after the button goes down and released in the frame after it comes up.
// Bind a UI button's onPress to `press` and its onRelease to `release`. A quick tap between two
// frames still counts as one press. A button that stands for a rebindable action names it in
// `binding` and presses the key the player bound to it.
#include <string>

#include "engine/core/Component.h"
#include "engine/input/KeyCode.h"
#include "engine/scene/Registry.h"

namespace kits::driving {

class KeyButton : public engine::Component {
public:
    engine::KeyCode key = engine::KeyCode::None; ///< the key this button stands for
    std::string binding; ///< the action's "Type.field" ("RotatePosC.KeyFOR1"): its key in the controls store, when the player rebound it, goes before `key`

    /// Puts the key down.
    void press();
    /// Lets the key up.
    void release();
    /// A button that goes away or is switched off while held lets its key up.
    void on_disable() override;

    bool held() const { return held_; }

    static void describe(engine::TypeBuilder<KeyButton>& t);

private:
    engine::KeyCode bound() const;

    bool held_ = false;
    engine::KeyCode down_ = engine::KeyCode::None; // the key put down by the last press
};

} // namespace kits::driving
