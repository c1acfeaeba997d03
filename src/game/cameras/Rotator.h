#pragma once
// Turns its object at a constant rate about the node's own axes (the showpiece truck of the menu).
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/scene/Registry.h"

namespace game::cameras {

class Rotator : public engine::Component {
public:
    engine::vec3 dir{0.0f}; ///< rotation axis weights, degrees per second per unit of speed
    float speed = 100.0f;   ///< rate multiplier

    /// target <- own node.
    void start() override;
    /// Turns target by dir x speed x frame time, relative to its current rotation.
    void update() override;

    static void describe(engine::TypeBuilder<Rotator>& t);

private:
    engine::Weak<engine::Node> target; // the node turned; set at start
};

} // namespace game::cameras
