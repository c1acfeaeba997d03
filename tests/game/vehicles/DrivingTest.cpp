// The truck and the crane carrier as the game ships them: the prefabs' own values driven through
// the physics by the keys and the on-screen controls, on flat ground, in turns, on a slope, and
// in the drive_yard scene.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "common/Harness.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/runtime/SceneLoader.h"
#include "engine/ui/UiCanvas.h"

namespace {

using engine::KeyCode;
using engine::vec3;

// The path is built from a compile-time definition, so the tests find the content whatever
// directory they are started from.
const engine::ContentDir kContent(std::filesystem::path(BOOMYARD_SOURCE_DIR) / "content");

struct Game : testing_support::Harness {
    // Registration comes before a scene is loaded, because scene texts name components by type and
    // the loader has to know them.
    Game() {
        register_game();
    }
    // The loader fills the error text on failure, and the assertion prints it. The function
    // returns void because a fatal assertion needs that. The loaded scene is handed over to the
    // engine, which owns it from then on.
    void load_text(const std::string& text) {
        std::string error;
        auto s = engine::load_scene_text(engine(), kContent, text, error);
        ASSERT_NE(s, nullptr) << error;
        engine().set_scene(std::move(s));
    }
    void load(const char* name) {
        std::string error;
        auto s = engine::load_scene_by_name(engine(), kContent, name, error);
        ASSERT_NE(s, nullptr) << error;
        engine().set_scene(std::move(s));
    }
    // Converts to whole frames at 60 per second. Rounding keeps a product that lands just under a
    // whole number from losing a frame.
    void seconds(float s) { step(static_cast<int>(std::lround(s * 60.0f))); }
};

// Flat ground 1.3 km long in tiles, the key record, and one vehicle prefab at the origin, facing +z.
std::string test_ground(const char* prefab, float slope_degrees = 0) {
    std::string ground;
    // Thirteen tiles of 100 are centred at z -100 to 1100, so the ground reaches from -150 to
    // 1150. Each box is 1 high and centred at -0.5, which puts its top face at height 0. Each
    // entry ends in a comma, and the last one is cut off below.
    for (int i = -1; i < 12; ++i)
        ground += R"({"name": "Tile)" + std::to_string(i + 1) + R"(", "position": [0, 0, )" + std::to_string(i * 100) +
                  R"(], "collider": {"type": "box", "size": [100, 1, 100], "center": [0, -0.5, 0]}},)";
    // The override below is keyed by component type, so the name must match the controller in the
    // prefab. Any prefab other than "truck" is taken to carry the crane controller.
    std::string controller = std::string(prefab) == "truck" ? "CarControllerTruck" : "CarControllerCrane";
    // The tiles are children of one object at the origin, so turning it tilts them as a single
    // plane that rises towards +z. The substr drops the trailing comma, which JSON does not allow.
    // Only the key record is overridden; the rest of the vehicle keeps the prefab's values.
    return R"({"objects": [{"name": "Ground", "rotation": [)" + std::to_string(-slope_degrees) + R"(, 0, 0], "children": [)" +
           ground.substr(0, ground.size() - 1) + R"(]},
        {"name": "Keys", "components": [{"type": "KeyController", "handBrake": "Space", "uPTruckLift": "R", "downTruckLift": "F"}]},
        {"prefab": ")" + prefab + R"(", "name": "Vehicle", "position": [0, 0.05, 0],
         "overrides": {".": {"components": {")" + controller + R"(": {"keyControllerScript": "@Keys:KeyController"}}}}}]})";
}

struct Drive : Game {
    // Points into the loaded scene without owning it, so it is valid only while that scene stays
    // set.
    engine::RigidBody* body = nullptr;
    explicit Drive(const char* prefab, float slope = 0) {
        load_text(test_ground(prefab, slope));
        body = scene().find("Vehicle")->get_component<engine::RigidBody>();
        // The vehicle is placed slightly above the ground. Without this wait, the drop and the
        // bouncing springs would enter the first speeds and positions.
        seconds(2); // settle on the springs
    }
    float speed() const { return glm::length(body->velocity()); }
    float forward_speed() const { return glm::dot(body->velocity(), body->node().forward()); }
    vec3 position() const { return body->node().position(); }
    /// Full throttle on the key until `v`, or false after a minute.
    bool throttle_to(float v) {
        // The key stays held on return, so the vehicle keeps accelerating until the caller
        // releases it. The loop gives up after 3600 frames, which is 60 seconds.
        hold(KeyCode::W);
        for (int i = 0; i < 3600 && speed() < v; ++i) step();
        return speed() >= v;
    }
    /// Frames until the vehicle stands, at most a minute; the distance covered.
    float distance_to_stop() {
        vec3 from = position();
        // Uses the signed forward speed, so rolling backwards also ends the loop. With S held the
        // vehicle goes into reverse after stopping, and the plain speed could rise again without
        // the stop being noticed. The result is the straight line between the two points, not the
        // path driven.
        for (int i = 0; i < 3600 && forward_speed() > 0.05f; ++i) step();
        return glm::distance(from, position());
    }
};

TEST(Driving, FullThrottleOnFlatGround) {
    // The speed bands are wide enough for small tuning changes, but an overpowered or weak engine
    // falls outside them. Even at 22 for the full 25 seconds a truck would cover 550, well within
    // the 1150 of ground ahead.
    struct Case { const char* prefab; float after_25s_min, after_25s_max; } cases[] = {
        {"truck", 19.5f, 22.0f}, {"crane_carrier", 14.0f, 17.0f}};
    for (const Case& c : cases) {
        Drive d(c.prefab);
        d.hold(KeyCode::W);
        d.seconds(25);
        EXPECT_GT(d.speed(), c.after_25s_min) << c.prefab;
        EXPECT_LT(d.speed(), c.after_25s_max) << c.prefab;
        // A sideways part of 0.02 in the forward direction is a drift of a little over one degree.
        EXPECT_NEAR(d.body->node().forward().x, 0.0f, 0.02f) << c.prefab << " runs straight";
        EXPECT_GT(d.body->node().up().y, 0.99f) << c.prefab;
    }
}

TEST(Driving, LettingGoCoastsToAStopAndBrakingStopsShortAndStraightThenReverses) {
    // Letting go: the coasting brake on the driven wheels. S while rolling: the service brake on
    // every axle, balanced front to rear, then reverse once stopped, governed to a manoeuvring pace.
    struct Case { const char* prefab; float from; bool brake; float within, reverse_top; } cases[] = {
        {"truck", 20, false, 50, 4.5f}, {"truck", 20, true, 33, 4.5f},
        {"crane_carrier", 15, false, 37, 3.5f}, {"crane_carrier", 15, true, 25, 3.5f}};
    for (const Case& c : cases) {
        Drive d(c.prefab);
        ASSERT_TRUE(d.throttle_to(c.from)) << c.prefab;
        // Taken while still under throttle, so any swerve caused by coasting or braking counts
        // against the one-degree limit.
        vec3 heading = d.body->node().forward();
        d.release(KeyCode::W);
        if (c.brake) d.hold(KeyCode::S);
        float dist = d.distance_to_stop();
        EXPECT_LT(dist, c.within) << c.prefab << (c.brake ? " braking" : " coasting");
        // The lower bound catches a brake so strong that the vehicle halts almost on the spot,
        // which the upper bound alone would accept.
        EXPECT_GT(dist, 8.0f) << c.prefab << " does not stop dead";
        EXPECT_GT(glm::dot(heading, d.body->node().forward()), std::cos(glm::radians(1.0f))) << c.prefab << " stops straight";
        EXPECT_GT(d.body->node().up().y, 0.99f) << c.prefab;
        // The coasting cases end here; only with S still held is there any reversing to check.
        if (!c.brake) continue;
        d.seconds(2);
        EXPECT_LT(d.forward_speed(), -0.5f) << c.prefab << " reverses once stopped";
        // Twelve seconds after the stop the reverse speed must have levelled off. For the truck it
        // has to lie between 3.6 and 4.55, for the carrier between 2.8 and 3.55, so both a missing
        // limit and a weak reverse fail.
        d.seconds(10);
        EXPECT_GT(d.forward_speed(), -c.reverse_top - 0.05f) << c.prefab << " reverses no faster than its governor";
        EXPECT_LT(d.forward_speed(), -0.8f * c.reverse_top) << c.prefab << " reaches its reversing speed";
    }
}

TEST(Driving, AFullLockTurnTurnsWithoutTipping) {
    for (const char* prefab : {"truck", "crane_carrier"}) {
        for (float v : {6.0f, 14.0f}) {
            Drive d(prefab);
            ASSERT_TRUE(d.throttle_to(v));
            vec3 heading = d.body->node().forward();
            // The throttle key is still held from throttle_to, so the turn is driven under power,
            // from a slow entry and from a fast one.
            d.hold(KeyCode::D);
            float lowest_up = 1;
            for (int i = 0; i < 240; ++i) {
                d.step();
                // Keeps the worst lean over all four seconds, so a vehicle that nearly tips and
                // falls back on its wheels still fails. The bound of 0.95 is a lean of about 18
                // degrees.
                lowest_up = std::min(lowest_up, d.body->node().up().y);
            }
            EXPECT_GT(lowest_up, 0.95f) << prefab << " at " << v;
            vec3 now = d.body->node().forward();
            EXPECT_LT(glm::dot(heading, now), 0.5f) << prefab << " turned through more than 60 degrees at " << v;
            // The dot product only gives the size of the turn. The sign of the cross product gives
            // its side: turning from +z towards +x makes its y positive.
            EXPECT_GT(glm::cross(heading, now).y, 0.0f) << "D turns right";
        }
    }
}

TEST(Driving, TheHandBrakeHoldsOnASlope) {
    for (const char* prefab : {"truck", "crane_carrier"}) {
        Drive d(prefab, 14);
        d.hold(KeyCode::Space);
        // The first two seconds let the vehicle take up its springs against the brake; creep is
        // measured over the ten seconds after that.
        d.seconds(2);
        vec3 parked = d.position();
        d.seconds(10);
        EXPECT_LT(glm::distance(parked, d.position()), 0.05f) << prefab;
        // Off the hand brake and off the throttle the coasting brake takes over.
        d.release(KeyCode::Space);
        // This second takes in the release frame, when the wheels run free, and the handover to
        // the coasting brake, so the measurement below covers only the holding.
        d.seconds(1);
        vec3 coasting = d.position();
        d.seconds(5);
        EXPECT_LT(glm::distance(coasting, d.position()), 0.1f) << prefab;
    }
}

TEST(Driving, TheLiftRaisesAndLowersTheTruckOnItsWheels) {
    Drive d("truck");
    // Both later heights are compared with this one. Lowering starts from the lifted position, so
    // the truck has to come down past its rest height to end about 0.08 below it.
    float rest = d.position().y;
    d.hold(KeyCode::R);
    d.seconds(3);
    d.release(KeyCode::R);
    // After each key release the body gets two seconds to settle, because the springs follow the
    // moved colliders with a delay.
    d.seconds(2);
    float lifted = d.position().y;
    EXPECT_NEAR(lifted - rest, 0.22f, 0.04f) << "lifted to the lower collider limit";
    d.hold(KeyCode::F);
    d.seconds(4);
    d.release(KeyCode::F);
    d.seconds(2);
    EXPECT_NEAR(d.position().y - rest, -0.08f, 0.04f) << "lowered to the upper collider limit";
}

// drive_yard: the scene as a player gets it.
struct Yard : Game {
    Yard() { load("drive_yard"); }
    engine::UiCanvas& canvas() { return *scene().service<engine::UiCanvas>(); }
    engine::SceneObject& object(const char* path) {
        // A fatal assertion cannot be used in a function that returns a value, so this one only
        // reports the path that was not found.
        engine::SceneObject* o = scene().find(path);
        EXPECT_NE(o, nullptr) << path;
        return *o;
    }
    engine::vec2 on_screen(const char* path) {
        // The x and y of the node position serve directly as canvas coordinates, so a pointer
        // aimed there lands on the control itself.
        vec3 p = object(path).node().position();
        return {p.x, p.y};
    }
    /// A click on the canvas button at `path`: down and up within one frame.
    void click(const char* path) {
        // Both events are sent before the step, so the next frame sees a complete click.
        canvas().pointer_down_canvas(engine::UiCanvas::kMousePointer, on_screen(path));
        canvas().pointer_up_canvas(engine::UiCanvas::kMousePointer, on_screen(path));
        step();
    }
};

TEST(Bounds, EveryYardHoldsAVehicleAtFullThrottle) {
    // Full throttle for 40 s, some cases steering for the first seconds, from where the scene parks it.
    struct Case { const char* scene; const char* button; const char* vehicle; KeyCode steer; float half; } cases[] = {
        {"crane_yard", "Switchboard/TruckEngine", "Truck", KeyCode::None, 70},
        {"crane_yard", "Switchboard/CarrierEngine", "Carrier", KeyCode::D, 70},
        {"drive_yard", "Switchboard/TruckEngine", "Truck", KeyCode::A, 100},
        {"drive_yard", "Switchboard/CarrierEngine", "CraneCarrier", KeyCode::None, 100},
        {"cargo_yard", nullptr, "Truck", KeyCode::D, 100}, // its engine runs from the start
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.scene) + " " + c.vehicle);
        Yard y;
        // Replaces the drive_yard scene that the constructor loaded. Objects must therefore be
        // looked up after this line, not before it.
        y.load(c.scene);
        y.step();
        // A null button marks a vehicle whose engine needs no click.
        if (c.button) y.click(c.button);
        y.seconds(1);
        engine::Node& v = y.object(c.vehicle).node();
        y.hold(KeyCode::W);
        if (c.steer != KeyCode::None) y.hold(c.steer);
        for (int i = 0; i < 40 * 60; ++i) {
            // Steering ends after 150 frames, or 2.5 seconds, which sends the vehicle off in a new
            // direction towards a different part of the boundary.
            if (i == 150 && c.steer != KeyCode::None) y.release(c.steer);
            y.step();
            vec3 p = v.position();
            // The larger of the two distances is compared, so the limit is a square around the
            // origin. The check runs on each frame, because a vehicle that left and came back
            // would pass a check made only at the end.
            ASSERT_LT(std::max(std::abs(p.x), std::abs(p.z)), c.half) << "left the yard at frame " << i;
            ASSERT_GT(p.y, -0.3f) << "fell at frame " << i;
        }
    }
}

TEST(DriveYard, TheGasPedalDrivesOnlyTheVehicleWhoseEngineRunsAndTheNeedleFollows) {
    Yard y;
    y.seconds(1);
    y.click("Switchboard/TruckEngine");
    y.seconds(1);
    auto* truck = y.object("Truck").get_component<engine::RigidBody>();
    auto* carrier = y.object("CraneCarrier").get_component<engine::RigidBody>();
    vec3 truck0 = truck->node().position(), carrier0 = carrier->node().position();
    // An id of its own keeps this touch apart from the mouse pointer used by click. The pedal
    // stays pressed until the same id is lifted.
    const int finger = 3;
    y.canvas().pointer_down_canvas(finger, y.on_screen("DrivingControls/Gas"));
    y.seconds(4);
    // The movement is projected on the truck's forward direction, so sliding sideways or rolling
    // back does not count as driving.
    EXPECT_GT(glm::dot(truck->node().position() - truck0, truck->node().forward()), 5.0f);
    EXPECT_LT(glm::distance(carrier->node().position(), carrier0), 0.05f) << "the parked carrier stays";
    float needle = engine::delta_angle(0.0f, y.object("DrivingControls/Speedometer/Needle").node().euler_angles().z);
    // Ten degrees below the rest mark corresponds to a speed of about 29 x 10 / 201 = 1.4, so the
    // needle must have moved clearly.
    EXPECT_LT(needle, 117.7f - 10.0f);
    y.canvas().pointer_up_canvas(finger, y.on_screen("DrivingControls/Gas"));
    y.seconds(6);
    EXPECT_LT(glm::length(truck->velocity()), 0.3f) << "off the pedal the coasting brake stops it";
}

TEST(DriveYard, TheMouseWorksTheSteeringAndTheHornButtons) {
    Yard y;
    y.seconds(1);
    y.click("Switchboard/TruckEngine");
    const int mouse = engine::UiCanvas::kMousePointer;
    y.canvas().pointer_down_canvas(mouse, y.on_screen("DrivingControls/SteerRight"));
    y.seconds(1);
    // Only the vehicle with the running engine may follow the steering button. The carrier's wheel
    // must stay at exactly zero.
    EXPECT_GT(y.object("Truck/WheelColliders/FL").get_component<engine::WheelCollider>()->steer_angle, 20.0f);
    EXPECT_EQ(y.object("CraneCarrier/WheelColliders/F1L").get_component<engine::WheelCollider>()->steer_angle, 0.0f);
    // The same pointer presses the horn next, so it has to let go of the steering button first.
    y.canvas().pointer_up_canvas(mouse, y.on_screen("DrivingControls/SteerRight"));

    auto* sus = y.object("Truck/SoundSus").get_component<engine::AudioSource>();
    // The expected count is relative to this value, so sounds already started do not matter. The
    // button is then held for two frames and must still give one horn, not one per frame.
    int before = sus->state().one_shots_started;
    y.canvas().pointer_down_canvas(mouse, y.on_screen("DrivingControls/Horn"));
    y.step(2);
    y.canvas().pointer_up_canvas(mouse, y.on_screen("DrivingControls/Horn"));
    y.step(2);
    EXPECT_EQ(sus->state().one_shots_started, before + 1);
}

TEST(DriveYard, RampAndHillCollidersLieOnTheirFaces) {
    Yard y;
    y.step();
    // The hill values fit faces that rise 2.5 over a length of 12, with feet at z 22 and z -10. At
    // z 16 that gives 2.5 x 6 / 12 = 1.25, and z 6 lies on the flat top.
    struct Probe { float x, z, surface; } probes[] = {
        {6, -16, 1.2f * 1.5f / 7}, {6, -18, 0.6f}, {6, -21, 1.2f * 6.5f / 7}, // ramp: 0 at z -14.5, 1.2 at -21.5
        {12, 21, 2.5f * 1 / 12.0f}, {12, 16, 1.25f}, {12, 6, 2.5f}, {12, -4, 1.25f}, {12, -9, 2.5f * 1 / 12.0f},
    };
    for (const Probe& p : probes) {
        engine::RaycastHit hit;
        // The ray starts at height 10, above the ramp and the hill, and reaches down to -10, so
        // the first hit is the upper face.
        ASSERT_TRUE(engine::raycast(y.scene(), {p.x, 10, p.z}, {0, -1, 0}, 20, hit)) << p.z;
        EXPECT_NEAR(hit.point.y, p.surface, 0.03f) << "at z " << p.z;
    }
}

TEST(DriveYard, BothVehiclesStartParkedOnTheirWheelsAndEachEngineStartsByItsButton) {
    Yard y;
    y.seconds(2);
    for (const char* path : {"Truck", "CraneCarrier"}) {
        auto& v = y.object(path);
        EXPECT_GT(v.node().up().y, 0.999f) << path;
        // Two seconds without any input must leave both vehicles standing, so a parked vehicle
        // that creeps or keeps bouncing fails here.
        EXPECT_LT(glm::length(v.get_component<engine::RigidBody>()->velocity()), 0.05f) << path;
        EXPECT_FALSE(v.node().child("EngineSound")->object().get_component<engine::AudioSource>()->state().playing) << path;
    }
    y.click("Switchboard/CarrierEngine");
    y.seconds(1);
    auto* sound = y.object("CraneCarrier/EngineSound").get_component<engine::AudioSource>();
    // Sound is the sign that the engine runs: it was silent for both vehicles above, and only the
    // carrier's button has been clicked since.
    EXPECT_TRUE(sound->state().playing);
    EXPECT_NE(y.scene().find("CraneCarrier/CraneMount"), nullptr);
}

} // namespace
