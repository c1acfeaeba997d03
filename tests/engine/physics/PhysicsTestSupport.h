#pragma once
// Small helpers for physics tests: a harness whose scene has a physics world, and builders for
// ground, boxes and event recorders.
#include <memory>
#include <string>
#include <vector>

#include "common/Harness.h"
#include "engine/runtime/Engine.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RegisterPhysics.h"
#include "engine/physics/RigidBody.h"

namespace physics_test {

using engine::quat;
using engine::vec3;

/// A harness with physics registered and an empty scene in place.
class PhysicsScene {
public:
    PhysicsScene() {
        engine::register_physics(h.engine());
        h.engine().set_scene(std::make_unique<engine::Scene>(h.engine(), "physics"));
    }
    engine::Scene& scene() { return h.scene(); }
    engine::PhysicsWorld& world() { return *engine::PhysicsWorld::of(scene()); }
    /// Runs whole frames of 1/60 s covering `seconds`.
    void run(float seconds) { h.step(static_cast<int>(seconds * 60.0f + 0.5f)); }

    /// An object at `position` relative to `parent` (or the world).
    engine::SceneObject& object(const std::string& name, vec3 position = vec3(0.0f), engine::Node* parent = nullptr) {
        engine::SceneObject& o = scene().create_object(name, parent);
        o.node().set_local_position(position);
        return o;
    }
    /// A static box whose top face is at y = 0 (100 m square unless told otherwise).
    engine::SceneObject& ground(vec3 size = {100.0f, 1.0f, 100.0f}) {
        engine::SceneObject& g = object("Ground", {0.0f, -size.y / 2, 0.0f});
        g.add_component<engine::BoxCollider>().size = size;
        return g;
    }
    engine::SceneObject& box(const std::string& name, vec3 position, vec3 size = vec3(1.0f), float mass = 1.0f) {
        engine::SceneObject& o = object(name, position);
        o.add_component<engine::BoxCollider>().size = size;
        o.add_component<engine::RigidBody>().set_mass(mass);
        return o;
    }

    testing_support::Harness h;
};

/// Records the trigger and collision events its object receives, as "enter Tag", "exit Tag",
/// "hit Tag".
class Recorder : public engine::Component {
public:
    void on_trigger_enter(engine::Collider& other) override { log.push_back("enter " + other.object().tag()); }
    void on_trigger_exit(engine::Collider& other) override { log.push_back("exit " + other.object().tag()); }
    void on_collision_enter(engine::Collision& c) override {
        log.push_back("hit " + c.object().tag());
        last = c;
    }
    int count(const std::string& entry) const {
        int n = 0;
        for (auto& e : log) n += e == entry;
        return n;
    }
    std::vector<std::string> log;
    engine::Collision last;
};

} // namespace physics_test
