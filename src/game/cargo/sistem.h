#pragma once
// Shows the delivery target place once the "hedefs" flag is raised (by a coupling point), and
// clears the flag at once, so each raising shows it once.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/scene/Registry.h"

namespace engine {
class SceneObject;
}

namespace game::cargo {

class sistem : public engine::Component {
public:
    engine::Weak<engine::SceneObject> hedefyeri; ///< the delivery target place

    void update() override;

    static void describe(engine::TypeBuilder<sistem>& t);
};

} // namespace game::cargo
