/*
 * Builds a complete small scene in code and hands tests direct pointers to its parts. The
 * constructor registers the component types, creates the key controller and switchboard, then the
 * truck, then the trailer that refers to them all, and finally gives the scene to the engine and
 * runs one frame. From there a test usually starts the truck through the switchboard, sets the gap
 * between the coupling points, taps the key and reads the results from the pointers. Distances are
 * in the trailer's own frame unless a scale or position is passed in.
 */
#pragma once
// A flat yard with a switchboard, a truck body carrying its coupling point, and a six-wheeled
// coupling trailer: body, wheels with their meshes, kingpin joint, landing stand and coupling
// sound. The truck body is kinematic, so a test places it where it wants it.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/Harness.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/RegisterAudio.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/RegisterPhysics.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/render/RegisterRender.h"
#include "engine/scene/Registry.h"
#include "engine/ui/Image.h"
#include "game/keys/KeyController.h"
#include "game/modes/ONOFFTruckCrane.h"
#include "game/modes/RegisterModes.h"
#include "game/trailers/Trailer.h"

namespace trailer_test {

using engine::KeyCode;
using engine::vec3;
using game::trailers::Trailer;

inline constexpr KeyCode kCouplingKey = KeyCode::J;
// Shared by the joint's anchor, the PointTrailer object and truck_point_at(), which have to agree
// for a gap of 0 to mean that the points meet.
inline constexpr vec3 kKingpin{0, 1.2f, 3.5f};   ///< trailer-local coupling point
inline constexpr vec3 kStandUp{0, 0.9f, 2.5f};
inline constexpr vec3 kStandDown{0, 0.3f, 2.5f};
inline constexpr float kWheelRadius = 0.5f;
inline constexpr float kTravel = 0.3f;
// The body is built 0.2 up, so at scale 1 the centres start at 0.95. Radius plus travel reaches
// 0.8, so the wheels begin clear of the floor and need some frames to settle.
inline constexpr float kWheelHeight = 0.75f;     ///< wheel collider centres, trailer-local y

// The pointers do not own anything: the objects belong to the scene, which the engine holds after
// construction. A pointer is no use once a test destroys its object.
struct TrailerYard {
    testing_support::Harness h;
    engine::Scene* scene = nullptr;
    game::KeyController* keys = nullptr;
    game::modes::ONOFFTruckCrane* board = nullptr;
    engine::SceneObject* truck = nullptr;
    engine::RigidBody* truckBody = nullptr;
    engine::SceneObject* pointTruck = nullptr;
    engine::SceneObject* body = nullptr;
    engine::RigidBody* trailerBody = nullptr;
    engine::ConfigurableJoint* joint = nullptr;
    engine::SceneObject* stand = nullptr;
    engine::SceneObject* pointTrailer = nullptr;
    engine::Image* hint = nullptr;
    engine::AudioSource* sound = nullptr;
    std::vector<engine::WheelCollider*> wheels;
    std::vector<engine::Node*> meshes;
    Trailer* trailer = nullptr;

    /// `ground`: a floor under the trailer; `where`: the trailer's position; `scale`: its scale.
    explicit TrailerYard(bool ground = true, vec3 where = {0, 0, 0}, vec3 scale = vec3(1.0f)) {
        engine::AudioSettings quiet;
        quiet.headless = true;
        engine::register_audio(h.engine(), quiet);
        engine::register_physics(h.engine());
        engine::register_render(h.engine());
        game::modes::register_mode_components(h.engine().registry());
        auto s = std::make_unique<engine::Scene>(h.engine(), "trailer");
        // Set before the first make(), which creates objects through it. Moving the unique_ptr
        // into the engine later does not move the scene itself, so the pointer stays good.
        scene = s.get();
        // Centre at -0.5 and height 1 put the top of the floor at y = 0.
        if (ground) make("Ground", {0, -0.5f, 0}).add_component<engine::BoxCollider>().size = {200, 1, 200};
        keys = &make("Keys").add_component<game::KeyController>();
        keys->joinTrailer = kCouplingKey;
        board = &make("Switchboard").add_component<game::modes::ONOFFTruckCrane>();
        board->keyControllerScript = keys;
        // The truck comes first because build_trailer() copies the pointers to its body and
        // coupling point.
        build_truck(where);
        build_trailer(where, scale);
        h.engine().set_scene(std::move(s));
        h.step();
    }

    // Adds a frame after the press, so that what follows from it has taken effect before a test
    // looks.
    void tap(KeyCode k) {
        h.tap(k);
        h.step();
    }
    /// Puts the truck's coupling point `gap` straight ahead of the trailer's kingpin.
    void truck_point_at(float gap) {
        vec3 kingpin = body->node().transform_point(kKingpin);
        // Solves for the truck's origin from where its point should be. With the body at y 0.2 and
        // a gap of 0.05, the kingpin is at (0, 1.4, 3.5) and the truck goes to (0, 0.2, 6.05).
        // Subtracting a local position holds only while the truck is neither turned nor scaled.
        truck->node().set_position(kingpin + vec3(0, 0, gap) - pointTruck->node().local_position());
        h.step(2);
    }
    // The flag is true while the trailer is free, hence the negation.
    bool coupled() const { return !trailer->key_joinTrailer_Bool; }
    // Reads a field by its registered name from a fresh dump of the component, so the result is a
    // snapshot and a later frame needs another call.
    engine::json field(const char* name) {
        return h.engine().registry().type_of(*trailer)->dump(*trailer).at(name);
    }

    // The position is relative to the parent, or to the world when there is none.
    engine::SceneObject& make(const std::string& name, vec3 at = vec3(0.0f), engine::SceneObject* parent = nullptr) {
        auto& o = scene->create_object(name, parent ? &parent->node() : nullptr);
        o.node().set_local_position(at);
        return o;
    }

private:
    void build_truck(vec3 where) {
        truck = &make("Truck", where + vec3(0, 0, 20));
        truck->add_component<engine::BoxCollider>().size = {2.4f, 1.0f, 6.0f};
        truckBody = &truck->add_component<engine::RigidBody>();
        truckBody->set_kinematic(true);
        pointTruck = &make("PointTruck", {0, 1.2f, -2.5f}, truck);
    }

    void build_trailer(vec3 where, vec3 scale) {
        body = &make("Flatbed", where + vec3(0, 0.2f, 0));
        body->node().set_local_scale(scale);
        auto& deck = body->add_component<engine::BoxCollider>();
        deck.size = {2.4f, 0.3f, 8.0f};
        deck.center = {0, 1.2f, 0};
        trailerBody = &body->add_component<engine::RigidBody>();
        trailerBody->set_mass(3000);
        joint = &body->add_component<engine::ConfigurableJoint>();
        joint->anchor = kKingpin;
        // Locks the three linear axes, which holds the kingpin to whatever body is connected;
        // nothing here sets the angular ones.
        joint->x_motion = joint->y_motion = joint->z_motion = engine::JointMotion::Locked;
        stand = &make("Stand", {0, 0.6f, 2.5f}, body);
        pointTrailer = &make("PointTrailer", kKingpin, body);
        hint = &make("CouplingHint").add_component<engine::Image>();
        // Starts off, so a hint that a test finds enabled was switched on by the trailer.
        hint->set_enabled(false);
        sound = &body->add_component<engine::AudioSource>();
        sound->playOnAwake = false;
        const float zs[3] = {-3.2f, -2.1f, -1.0f};
        for (int i = 0; i < 6; ++i) {
            // Even wheels sit at x -1.1 and odd ones at 1.1, with a new axle every two: wheel 3 is
            // at (1.1, 0.75, -2.1).
            vec3 at{i % 2 ? 1.1f : -1.1f, kWheelHeight, zs[i / 2]};
            auto& w = make("Wheel" + std::to_string(i), at, body).add_component<engine::WheelCollider>();
            w.radius = kWheelRadius;
            w.suspension_distance = kTravel;
            w.suspension_spring = {60000.0f, 6000.0f, 0.5f};
            wheels.push_back(&w);
            // Each mesh starts at its wheel's position and is stored at the same index, so wheel i
            // and mesh i stay a pair in the lists given to the trailer below.
            meshes.push_back(&make("WheelMesh" + std::to_string(i), at, body).node());
        }
        // Added last, when everything it refers to exists, and filled in before the scene runs its
        // first frame.
        trailer = &body->add_component<Trailer>();
        trailer->keyControllerScript = keys;
        trailer->oNOFFTruckCraneScript = board;
        trailer->rbTrailer = trailerBody;
        for (auto* w : wheels) trailer->wCol.push_back(w);
        for (auto* m : meshes) trailer->wTransform.push_back(m);
        trailer->iconPoint = hint;
        trailer->pointTruck = pointTruck;
        trailer->pointTrailer = pointTrailer;
        trailer->truck = truckBody;
        trailer->trailerJoint = joint;
        trailer->standTrailer = stand;
        trailer->standTrailer_UP = kStandUp;
        trailer->standTrailer_DOWN = kStandDown;
        trailer->soundTrailer = sound;
        trailer->soundTrailer_Clip = "coupling";
    }
};

// The tolerance applies to each axis by itself, so the points may lie slightly further apart than
// `tol`.
inline void expect_near(vec3 a, vec3 b, float tol = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
    EXPECT_NEAR(a.z, b.z, tol);
}

} // namespace trailer_test
