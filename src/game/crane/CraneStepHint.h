#pragma once
// One short line on screen that says what to do next in a truck-crane scene: a level's own first
// step, start an engine, switch crane work on, set the outriggers, release the hook, work the
// crane. It reads the state the player has reached from the engines' controllers and the crane
// itself, and names the keys (or the pad's controls) bound now through a KeyPrompt.
#include <string>

#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/scene/Registry.h"

namespace game::controls {
class KeyPrompt;
}

namespace game::vehicles {
class CarControllerCrane;
class CarControllerTruck;
}

namespace game::crane {

class CraneController;

class CraneStepHint : public engine::Component {
public:
    engine::Weak<controls::KeyPrompt> keyPrompt;                 ///< writes the hint with the player's keys
    engine::Weak<CraneController> craneControllerScript;         ///< the crane worked in this scene
    engine::Weak<vehicles::CarControllerCrane> carControllerCrane; ///< enabled while the carrier's engine runs
    engine::Weak<vehicles::CarControllerTruck> carControllerTruck; ///< enabled while the truck's engine runs; unset without a truck (the first hint then names the carrier alone)
    bool atSite = false;                  ///< the carrier starts where it works: no hint sends it there
    std::string firstHint;                ///< a step of the level before the crane's (keys as {Type.field})
    engine::Weak<engine::SceneObject> firstDone; ///< shows once that step is done; unset: the level has none
    std::string workHint;                 ///< the line once the hook hangs free (a level's task); "": the crane's keys

    /// The step the player has reached, written when it changes.
    void late_update() override;

    static void describe(engine::TypeBuilder<CraneStepHint>& t);

private:
    enum class Step {
        First, StartEngine, StartCarrier, StartCarrierHere, DriveTruck, CraneWorkOn, CraneWorkHere, Outriggers,
        MoveBoomBack, ReleaseHook, WorkCrane, Count
    };
    Step step() const;
    Step crane_step(const CraneController& crane) const;
    static bool outriggers_set(const CraneController& crane);
    Step shown_ = Step::Count;
};

} // namespace game::crane
