/*
 * Passes the weight on the crane's rope to the carrier's body as a force. start() settles which
 * body that is; each fixed_update() takes the current mass from hanging_mass() and applies its
 * weight at the rope's upper end, or does nothing while that mass is 0.
 */
#include "game/crane/CraneLoad.h"

#include "engine/core/Scene.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/crane/CraneController.h"

namespace game::crane {

float CraneLoad::hanging_mass() const {
    const CraneController* crane = craneControllerScript.get();
    const engine::SceneObject* hook = crane ? crane->hook.get() : nullptr;
    const auto* body = hook ? hook->get_component<engine::RigidBody>() : nullptr;
    if (!body || body->is_kinematic() || !hook->get_component<engine::ConfigurableJoint>()) return 0.0f;
    // The hook's own joint connects to arrowToHook, so the loop does not count the hook again: a
    // 200 kg hook with 1000 kg slung gives 1200.
    float mass = body->mass();
    // Slung cargo hangs from the hook by joints of its own.
    for (const engine::Joint* joint : scene().components_of<engine::Joint>())
        if (joint->active_and_enabled() && joint->connected_body.get() == body && joint->body()) mass += joint->body()->mass();
    return mass;
}

void CraneLoad::on_create() { scene().components_of<engine::Joint>(); }

void CraneLoad::start() {
    const engine::Node* parent = object().node().parent();
    // The search begins at the parent, so a body on this object itself is not picked.
    if (!carrier && parent) carrier = parent->object().get_component_in_parent<engine::RigidBody>();
}

void CraneLoad::fixed_update() {
    engine::RigidBody* body = carrier.get();
    const CraneController* crane = craneControllerScript.get();
    float mass = hanging_mass();
    if (!body || !crane || mass <= 0.0f) return;
    body->add_force_at_position(engine::PhysicsWorld::kGravity * mass, crane->pointHook1A->position());
}

void CraneLoad::describe(engine::TypeBuilder<CraneLoad>& t) {
    t.required("craneControllerScript", &CraneLoad::craneControllerScript);
    t.field("carrier", &CraneLoad::carrier);
}

} // namespace game::crane
