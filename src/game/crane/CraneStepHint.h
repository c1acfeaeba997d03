#pragma once
// One short line on screen that says what to do next in a truck-crane scene: start an engine,
// switch crane work on, set the outriggers, release the hook, work the crane. It reads the state
// the player has reached from the engines' controllers and the crane itself.
#include "engine/core/Handle.h"
#include "engine/scene/Registry.h"
#include "engine/ui/Text.h"

namespace game::vehicles {
class CarControllerCrane;
class CarControllerTruck;
}

namespace game::crane {

class CraneController;

class CraneStepHint : public engine::Component {
public:
    engine::Weak<engine::Text> hintText;                         ///< the line the hint is written into
    engine::Weak<CraneController> craneControllerScript;         ///< the crane worked in this scene
    engine::Weak<vehicles::CarControllerCrane> carControllerCrane; ///< enabled while the carrier's engine runs
    engine::Weak<vehicles::CarControllerTruck> carControllerTruck; ///< enabled while the truck's engine runs; unset without a truck (the first hint then names the carrier alone)

    /// The step the player has reached, written when it changes.
    void late_update() override;

    static void describe(engine::TypeBuilder<CraneStepHint>& t);

private:
    enum class Step { StartEngine, StartCarrier, DriveTruck, CraneWorkOn, Outriggers, MoveBoomBack, ReleaseHook, WorkCrane, Count };
    Step step() const;
    Step crane_step(const CraneController& crane) const;
    static bool outriggers_set(const CraneController& crane);
    Step shown_ = Step::Count;
};

} // namespace game::crane
