#pragma once
// Shows a level's trailers two seconds after the scene starts.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/scene/Registry.h"

namespace engine {
class SceneObject;
}

namespace game::cargo {

class gecikme : public engine::Component {
public:
    static constexpr float kDelay = 2.0f; ///< seconds from start until the trailers show

    engine::Weak<engine::SceneObject> trailers; ///< the level's trailers

    void start() override;

    static void describe(engine::TypeBuilder<gecikme>& t);

private:
    engine::Routine show_later();
};

} // namespace game::cargo
