#pragma once
// Pushes the RigidBody on its object with a world force (and torque) in every physics step.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/scene/Registry.h"

namespace engine {

class PhysicsWorld;

class ConstantForce : public Component {
public:
    vec3 force{0.0f};   ///< world force applied every step (N)
    vec3 torque{0.0f};  ///< world torque applied every step (N·m)

    static void describe(TypeBuilder<ConstantForce>& t);
    void on_enable() override;
    void on_disable() override;
    /// Called by the world before each step.
    void apply();

private:
    PhysicsWorld* world_ = nullptr;
};

} // namespace engine
