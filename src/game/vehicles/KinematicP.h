#pragma once
// A linkage: two nodes mounted on two moving parts (the ends of a hydraulic cylinder) that are
// turned to face each other after every frame's motion.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/scene/Registry.h"

namespace game::vehicles {

class KinematicP : public engine::Component {
public:
    engine::Weak<engine::Node> Stan_1; ///< first end of the pair
    engine::Weak<engine::Node> Stan_2; ///< second end of the pair

    /// Turns Stan_1 to face Stan_2, then Stan_2 to face Stan_1, each keeping its own up as the
    /// hint so its roll does not flip; nothing when either end is missing.
    void late_update() override;

    static void describe(engine::TypeBuilder<KinematicP>& t);

private:
    engine::vec3 _stan_1_pos{0.0f}; ///< kept for the scenes; read by nothing, world units
    engine::vec3 _stan_2_pos{0.0f}; ///< kept for the scenes; read by nothing, world units
};

} // namespace game::vehicles
