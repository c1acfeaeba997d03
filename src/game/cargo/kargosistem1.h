#pragma once
// A delivery zone that counts with every other kargosistem1 of the scene through the stored
// count "sayi" (deleted at start, so each level counts from 0). A "Cargo" item entering it adds
// one and the zone then takes no further item (its box collider goes); a "kargo2" item adds one
// and the zone stays open. The delivery that reaches kargosayisi shows the finish panel and hides
// the controls. Delivered items stay free physical objects.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/scene/Registry.h"

namespace engine {
class SceneObject;
}

namespace game::cargo {

class kargosistem1 : public engine::Component {
public:
    int kargosayisi = 0;                           ///< target count of items for the scene
private:
    int sayi = 0;                                  ///< copy of the stored count "sayi"
public:
    engine::Weak<engine::SceneObject> finish;      ///< the level-complete panel
    engine::Weak<engine::SceneObject> arackontrol; ///< driving controls, hidden on completion
    engine::Weak<engine::SceneObject> vinckontrol; ///< crane controls, hidden on completion
    engine::Weak<engine::SceneObject> canvas;      ///< a canvas, hidden on completion

    /// Deletes the stored count and reads it back (0).
    void start() override;
    /// Reads the stored count: a delivery in any zone is seen by all on the next frame.
    void update() override;
    void on_trigger_enter(engine::Collider& other) override;

    static void describe(engine::TypeBuilder<kargosistem1>& t);

private:
    /// Adds one to the stored count, saves, logs it, and completes at the target.
    void deliver(bool close_zone);
    /// Log line, finish panel shown, controls hidden.
    void Complete();
};

} // namespace game::cargo
