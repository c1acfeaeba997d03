/*
 * Hooks physics into the engine: a factory that makes a PhysicsWorld for the scene it is given,
 * then registry entries that tie component types to string names.
 */
#include "engine/physics/RegisterPhysics.h"

#include "engine/runtime/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/ConstantForce.h"
#include "engine/physics/CylinderCollider.h"
#include "engine/physics/FixedJoint.h"
#include "engine/physics/PhysicsShorthands.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/WheelCollider.h"
#include "engine/scene/Registry.h"

namespace engine {

void register_physics(Engine& engine) {
    // The lambda captures nothing, so it can safely outlive this call.
    engine.add_service_factory([](Scene& scene) { return std::make_unique<PhysicsWorld>(scene); });
    Registry& r = engine.registry();
    // These names are plain strings, separate from the C++ class names: renaming a class does not
    // change them.
    r.add<RigidBody>("RigidBody");
    r.add<BoxCollider>("BoxCollider");
    r.add<SphereCollider>("SphereCollider");
    r.add<CapsuleCollider>("CapsuleCollider");
    r.add<CylinderCollider>("CylinderCollider");
    r.add<WheelCollider>("WheelCollider");
    r.add<ConfigurableJoint>("ConfigurableJoint");
    r.add<FixedJoint>("FixedJoint");
    r.add<ConstantForce>("ConstantForce");
    add_physics_shorthands(r);
}

} // namespace engine
