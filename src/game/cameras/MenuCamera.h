#pragma once
// A menu scene's own camera, which steps aside in the garage scenes: those bring a camera of their
// own on the turntable.
#include "engine/core/Component.h"
#include "engine/scene/Registry.h"

namespace game::cameras {

class MenuCamera : public engine::Component {
public:
    /// Deactivates its own object when the active scene's name contains "Garage" (case-sensitive).
    void start() override;

    static void describe(engine::TypeBuilder<MenuCamera>&) {}
};

} // namespace game::cameras
