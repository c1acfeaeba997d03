#pragma once
// The load on the hook weighs on the carrier. The boom's head is a kinematic body, so the rope
// joint alone would hold the hook and whatever hangs from it up against the world; this puts
// their weight on the carrier's body at the boom head every physics step, so a lift far out
// leans the carrier on its tyres and the set outriggers, standing wide, hold it level.
#include "engine/core/Handle.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Registry.h"

namespace game::crane {

class CraneController;

class CraneLoad : public engine::Component {
public:
    engine::Weak<CraneController> craneControllerScript; ///< the crane whose hook is weighed
    engine::Weak<engine::RigidBody> carrier;             ///< the body that carries the crane; unset: the one it stands on

    /// Has the scene list its joints at load, not in the first step the crane runs.
    void on_create() override;
    /// Finds the carrier's body above the crane when the scene names none.
    void start() override;
    /// While the hook hangs on its rope: its weight and its load's, down at the boom head.
    void fixed_update() override;

    static void describe(engine::TypeBuilder<CraneLoad>& t);

    /// The hook's mass and the masses of the bodies jointed to it, kg; 0 while it is stowed.
    float hanging_mass() const;
};

} // namespace game::crane
