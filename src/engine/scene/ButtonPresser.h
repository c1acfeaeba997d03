#pragma once
// The seam between the scenario runner and the UI. A scene service that also derives from
// ButtonPresser (the UI canvas) presses and releases the on-screen button whose binding calls an
// operation, so a script's `click`, `down` and `up` go through the same path as a player's
// finger. A scene without one has the runner call the operation directly.
#include "engine/scene/Registry.h"

namespace engine {

class ButtonPresser {
public:
    virtual ~ButtonPresser() = default;
    /// Presses (`down`) or releases the button bound to `operation` of `target` (with argument
    /// `arg` when given; nullptr: any argument); false when no button of the scene is bound so.
    virtual bool press_button(Component& target, const OperationInfo& operation, bool down,
                              const MessageArg* arg = nullptr) = 0;
};

} // namespace engine
