#pragma once
// The coupling point that also makes the delivery target appear: a collider tagged "joint"
// entering it hides demoobje and raises the "hedefs" flag (saved at once) that sistem turns into
// the target; another TrailerAttachPoint entering it with a vehicle-kit vehicle on or above it
// couples this hierarchy's root to that vehicle, as baglama does.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/scene/Registry.h"

namespace engine {
class SceneObject;
}

namespace game::cargo {

class TrailerAttachPoint : public engine::Component {
public:
    engine::Weak<engine::SceneObject> demoobje; ///< hidden once a collider tagged "joint" has entered

    void on_trigger_enter(engine::Collider& other) override;

    static void describe(engine::TypeBuilder<TrailerAttachPoint>& t);
};

} // namespace game::cargo
