// The trailer's wheel meshes: seated on the ground by ray casts, hanging at full travel in the
// air, spun from their wheels' rpm.
#include <cmath>

#include "TrailerYard.h"

namespace trailer_test {
namespace {

TEST(TrailerWheels, AWheelWithNoGroundHangsAtFullTravel) {
    struct Case { float scale; };
    for (Case c : {Case{1.0f}, Case{1.5f}}) {
        SCOPED_TRACE(c.scale);
        TrailerYard y(false, {0, 50, 0}, vec3(c.scale));
        y.trailerBody->set_kinematic(true);
        y.body->node().set_rotation(engine::euler(0, 0, 40));
        y.h.step(2);
        for (std::size_t i = 0; i < y.wheels.size(); ++i) {
            engine::Node& col = y.wheels[i]->node();
            vec3 centre = col.transform_point(vec3(0.0f));
            expect_near(y.meshes[i]->position(), centre - col.up() * kTravel * c.scale);
        }
    }
}

TEST(TrailerWheels, AGroundedWheelSitsOneRadiusAboveTheContact) {
    // Wheel centres 0.65 above the floor: within the ray's reach of radius + travel (0.8).
    TrailerYard y(true, {0, 0, 0});
    y.trailerBody->set_kinematic(true);
    y.body->node().set_position({0, -0.1f, 0});
    y.h.step(2);
    for (auto* m : y.meshes) EXPECT_NEAR(m->position().y, kWheelRadius, 5e-3); // ray casts meet a box within a few mm

    y.body->node().set_position({0, 0.1f, 0}); // centres at 0.85: beyond reach, hanging
    y.h.step(2);
    for (auto* m : y.meshes) EXPECT_NEAR(m->position().y, 0.85f - kTravel, 1e-3);
}

TEST(TrailerWheels, TheRayLooksPastTheTrailersOwnBody) {
    TrailerYard y(true, {0, 0, 0});
    y.trailerBody->set_kinematic(true);
    y.body->node().set_position({0, -0.1f, 0});
    // An axle beam of the trailer itself between the wheel centres and the floor.
    auto& beam = y.make("Axles", {0, 0.4f, -2.1f}, y.body).add_component<engine::BoxCollider>();
    beam.size = {3.0f, 0.1f, 3.0f};
    y.h.step(2);
    for (auto* m : y.meshes) EXPECT_NEAR(m->position().y, kWheelRadius, 5e-3);
}

TEST(TrailerWheels, RollIsTheQuaternionsZTakenAsDegrees) {
    TrailerYard y(false, {0, 50, 0});
    y.trailerBody->set_kinematic(true);
    y.body->node().set_rotation(engine::euler(10, 30, 60));
    y.h.step(2);
    engine::quat q = y.wheels[0]->node().rotation();
    engine::quat expected = q * engine::euler(0, 0, q.z); // spin 0: the wheels do not turn
    EXPECT_NEAR(std::abs(glm::dot(y.meshes[0]->rotation(), expected)), 1.0f, 1e-5f);
}

TEST(TrailerWheels, MeshSpinsFourDegreesPerSecondPerRpmWithoutWrapping) {
    TrailerYard y(true, {0, 0, 0});
    y.trailer->trailerJoint = nullptr; // free to roll
    y.scene->destroy(*y.joint);
    y.h.step(30);
    y.trailerBody->set_velocity({0, 0, 6});
    float expected = y.field("rotValue")[0].get<float>();
    float top_rpm = 0;
    for (int i = 0; i < 120; ++i) {
        y.h.step();
        expected += y.wheels[0]->rpm() * 4.0f / 60.0f;
        top_rpm = std::max(top_rpm, y.wheels[0]->rpm());
    }
    EXPECT_GT(top_rpm, 60.0f);
    EXPECT_NEAR(y.field("rotValue")[0].get<float>(), expected, 1e-2f * std::abs(expected));
    EXPECT_GT(expected, 360.0f); // never wrapped
}

TEST(TrailerWheels, AShortMeshListPosesTheWheelsItHas) {
    TrailerYard y(false, {0, 50, 0});
    y.trailerBody->set_kinematic(true);
    y.trailer->wTransform.resize(2);
    const engine::quat marked = engine::euler(0, 0, 33);
    for (auto* m : y.meshes) m->set_local_rotation(marked);
    y.h.step(2);
    EXPECT_FALSE(y.meshes[1]->local_rotation() == marked); // posed again
    for (std::size_t i = 2; i < y.meshes.size(); ++i)
        EXPECT_TRUE(y.meshes[i]->local_rotation() == marked) << i; // left alone
}

} // namespace
} // namespace trailer_test
