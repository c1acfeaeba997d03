#pragma once
// Flat ground 2 km long with the kit's truck (cargo_truck, or another kit vehicle) at the origin facing +z, optionally its trailer
// parked right behind with the kingpin over the fifth wheel, a chase camera and the on-screen
// driving controls; every component registered, sound silent but inspectable.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "common/Harness.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "engine/physics/RigidBody.h"
#include "kits/vehicle/VehicleController.h"

namespace vehicle_test {

using engine::KeyCode;
using engine::vec3;
using kits::vehicle::VehicleController;

struct Yard : testing_support::Harness {
    VehicleController* truck = nullptr;
    engine::RigidBody* body = nullptr;

    /// `extra`: more objects (JSON, each followed by a comma); `truck_fields`: VehicleController
    /// overrides; `prefab`: the vehicle, named "Truck" in the scene.
    explicit Yard(const std::string& extra = "", const std::string& truck_fields = "{}",
                  const std::string& prefab = "cargo_truck") {
        register_game();
        std::string text = R"({"objects": [)" + ground() + extra +
                           R"({"prefab": ")" + prefab + R"(", "name": "Truck", "position": [0, 0.05, 0],
                               "overrides": {".": {"components": {"VehicleController": )" + truck_fields + "}}}}]}";
        EXPECT_TRUE(load_text(text)) << load_error();
        truck = scene().find_component<VehicleController>();
        body = scene().find("Truck")->get_component<engine::RigidBody>();
        seconds(1.5f); // settle on the springs
    }
    static std::string ground() {
        std::string tiles;
        for (int i = -2; i < 20; ++i)
            tiles += R"({"name": "Tile)" + std::to_string(i + 2) + R"(", "position": [0, 0, )" + std::to_string(i * 100) +
                     R"(], "collider": {"type": "box", "size": [200, 1, 100], "center": [0, -0.5, 0]}},)";
        return tiles;
    }
    static constexpr float kTrailerGap = 7.7f; ///< truck to trailer, m: the kingpin a metre behind the fifth wheel
    /// The trailer parked right behind the truck, its coupling point just out of touch.
    static std::string trailer() {
        return R"({"prefab": "cargo_trailer", "name": "Trailer", "position": [0, 0.05, -7.7]},)";
    }
    void seconds(float s) { step(static_cast<int>(std::lround(s * 60.0f))); }
    float speed() const { return truck->forward_speed(); }
    vec3 position() const { return body->node().position(); }
    engine::AudioSource& engine_sound() const { return *truck->engineSound.get(); }
};

} // namespace vehicle_test
