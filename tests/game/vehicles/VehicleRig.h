#pragma once
// A small vehicle on flat ground for the controller tests: a body with two steered front wheels
// and two driven rear wheels, their meshes, a centre-of-mass marker, an engine sound, a SoundSus
// object with its own source, a speedometer needle and the key record. Built in code so that each
// test can change what it needs before the first frame.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "common/Harness.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/RegisterAudio.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RegisterPhysics.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/WheelCollider.h"
#include "game/keys/KeyController.h"
#include "game/vehicles/Register.h"
#include "game/vehicles/UISpeedTractor.h"

namespace vehicle_tests {

using engine::KeyCode;
using engine::Node;
using engine::vec3;
using engine::WheelCollider;

inline constexpr KeyCode kHandBrake = KeyCode::Space;
inline constexpr KeyCode kHorn = KeyCode::B;
inline constexpr KeyCode kLiftUp = KeyCode::R;
inline constexpr KeyCode kLiftDown = KeyCode::F;
inline constexpr float kWheelRadius = 0.45f;

template <class Controller> struct VehicleRig {
    testing_support::Harness h;
    engine::Scene* scene = nullptr;
    game::KeyController* keys = nullptr;
    engine::RigidBody* body = nullptr;
    Controller* car = nullptr;
    engine::AudioSource* engine_sound = nullptr;
    engine::AudioSource* sus = nullptr;
    Node* needle = nullptr;
    Node* com = nullptr;
    std::vector<WheelCollider*> front, rear;
    std::vector<Node*> front_meshes, rear_meshes;

    /// `ground` false leaves the vehicle hanging in the air on a kinematic body.
    explicit VehicleRig(bool ground = true) {
        engine::register_physics(h.engine());
        engine::AudioSettings audio;
        audio.headless = true;
        engine::register_audio(h.engine(), audio);
        game::vehicles::register_components(h.engine().registry());
        auto s = std::make_unique<engine::Scene>(h.engine(), "rig");
        scene = s.get();
        if (ground) make_ground();
        make_body(!ground);
        keys = &s->create_object("Keys").add_component<game::KeyController>();
        keys->handBrake = kHandBrake;
        keys->beepSound = kHorn;
        keys->uPTruckLift = kLiftUp;
        keys->downTruckLift = kLiftDown;
        auto& dial = s->create_object("Needle");
        dial.add_component<game::vehicles::UISpeedTractor>();
        needle = &dial.node();
        wire();
        h.engine().set_scene(std::move(s));
    }

    void make_ground() {
        auto& g = scene->create_object("Ground");
        g.node().set_position({0, -0.5f, 0});
        g.add_component<engine::BoxCollider>().size = {400, 1, 400};
    }

    void make_body(bool kinematic) {
        auto& truck = scene->create_object("Truck");
        truck.node().set_position({0, kinematic ? 5.0f : 1.0f, 0});
        body = &truck.add_component<engine::RigidBody>();
        body->set_mass(1500);
        body->set_kinematic(kinematic);
        auto& box = truck.add_component<engine::BoxCollider>();
        box.size = {2, 0.6f, 5};
        box.center = {0, 0.5f, 0};
        com = &scene->create_object("COM", &truck.node()).node();
        com->set_local_position({0, 0.2f, 0.1f});
        for (float z : {1.6f, -1.6f})
            for (float x : {-0.9f, 0.9f}) add_wheel(truck, x, z);
        auto& e = scene->create_object("Engine", &truck.node());
        engine_sound = &e.add_component<engine::AudioSource>();
        engine_sound->clip = "engine_loop";
        engine_sound->loop = true;
        auto& ss = scene->create_object("SoundSus", &truck.node());
        sus = &ss.add_component<engine::AudioSource>();
        sus->playOnAwake = false;
        car = &truck.add_component<Controller>();
    }

    void add_wheel(engine::SceneObject& truck, float x, float z) {
        auto& w = scene->create_object("Wheel", &truck.node());
        w.node().set_local_position({x, 0.2f, z});
        auto& col = w.add_component<WheelCollider>();
        col.radius = kWheelRadius;
        col.suspension_distance = 0.3f;
        col.suspension_spring = {60000, 6000, 0.5f};
        auto& mesh = scene->create_object("WheelMesh", &truck.node());
        mesh.node().set_local_position({x, -0.05f, z});
        (z > 0 ? front : rear).push_back(&col);
        (z > 0 ? front_meshes : rear_meshes).push_back(&mesh.node());
    }

    void wire() {
        car->keyControllerScript = keys;
        car->rg = body;
        for (auto* c : front) car->WColForward.push_back(c);
        for (auto* c : rear) car->WColBack.push_back(c);
        for (auto* m : front_meshes) car->wheelsF.push_back(m);
        for (auto* m : rear_meshes) car->wheelsB.push_back(m);
        car->wheelRadius = kWheelRadius;
        car->maxAccel = 1500;
        car->maxBrake = 2000;
        car->braking_on_the_go = 300;
        car->COM = com;
        car->minPitch = 0.8f;
        car->maxPitch = 1.6f;
        car->audioSourceCar = engine_sound;
        car->SoundSus = &sus->object();
        car->horn = "horn";
        car->keyHorn_Bool = true;
    }

    /// Frames of two physics steps each, so that every frame runs the physics tick.
    void frames(int n) {
        h.set_frame_time(0.04f);
        h.step(n);
        h.set_frame_time(1.0f / 60.0f);
    }
    /// The throttle and steering inputs as a script's `axis` line sets them.
    void axes(float vertical, float horizontal) {
        h.input().override_axis("Vertical", vertical);
        h.input().override_axis("Horizontal", horizontal);
    }
    /// A field as the scenario runner's dump shows it.
    engine::json field(const char* name) { return h.engine().registry().type_of(*car)->dump(*car).at(name); }
    float speed() const { return glm::length(body->velocity()); }
};

} // namespace vehicle_tests
