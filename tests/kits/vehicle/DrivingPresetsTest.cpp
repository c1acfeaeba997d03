// Driving-behaviour presets chosen by index: 0 is the scene's own grip, 2 slides; an unknown
// index falls back to 0 with a log line.
#include "kits/vehicle/DrivingPresets.h"

#include "engine/core/Log.h"
#include "engine/physics/WheelCollider.h"
#include "kits/vehicle/VehicleYard.h"

namespace vehicle_test {
namespace {

struct Turn {
    float turned; ///< heading change, degrees
    float slip;   ///< sideways speed at the end, m/s
};

/// A fast full-lock turn of three seconds under `preset`.
Turn turn_under(int preset) {
    Yard y;
    kits::vehicle::select_driving_preset(y.scene(), preset);
    y.hold(KeyCode::W);
    y.seconds(7);
    y.hold(KeyCode::D);
    y.seconds(3);
    vec3 f = y.body->node().forward();
    return {glm::degrees(std::atan2(f.x, f.z)), std::abs(glm::dot(y.body->velocity(), y.body->node().right()))};
}

TEST(DrivingPresets, GravelRunsWideAndLooseSlides) {
    Turn road = turn_under(0), gravel = turn_under(1), loose = turn_under(2);
    EXPECT_GT(road.turned, 45.0f);
    EXPECT_LT(gravel.turned, road.turned - 3.0f) << "less grip, a wider line";
    EXPECT_GT(loose.slip, 1.5f * road.slip) << "the tail steps out: road " << road.slip << ", loose " << loose.slip;
}

TEST(DrivingPresets, SelectingScalesTheScenesGripAndAnUnknownIndexIsRoad) {
    Yard y;
    engine::WheelCollider* rear = y.truck->rearWheels[0].get();
    float own = rear->sideways_friction.stiffness;
    kits::vehicle::select_driving_preset(y.scene(), 2);
    EXPECT_FLOAT_EQ(rear->sideways_friction.stiffness, own * kits::vehicle::driving_preset(2)->rearGrip);
    kits::vehicle::select_driving_preset(y.scene(), 2);
    EXPECT_FLOAT_EQ(rear->sideways_friction.stiffness, own * kits::vehicle::driving_preset(2)->rearGrip)
        << "not compounded";
    engine::Log::take();
    kits::vehicle::select_driving_preset(y.scene(), 7);
    EXPECT_EQ(y.truck->drivingPreset, 0);
    EXPECT_FLOAT_EQ(rear->sideways_friction.stiffness, own);
    auto lines = engine::Log::take();
    ASSERT_FALSE(lines.empty());
    EXPECT_NE(lines.back().find("preset 7"), std::string::npos);
}

} // namespace
} // namespace vehicle_test
