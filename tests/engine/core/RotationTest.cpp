// Rotation conventions: Euler build order, read-back range, look-at, the dial case; and the
// math helpers' exact meanings.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Math.h"

namespace {

using namespace engine;

// Checks the rotation helpers first against directions worked out by hand, then by round trips
// through Euler angles, and ends with exact values for the scalar and vector helpers. Directions
// are compared by the length of their difference, so one tolerance covers all three components.
// Where several angle triples can describe one rotation, the tests compare the rotations
// themselves, by the angle between them.
void expect_near(vec3 a, vec3 b, const char* what) {
    EXPECT_NEAR(glm::length(a - b), 0.0f, 1e-5f) << what << ": (" << a.x << ", " << a.y << ", " << a.z << ")";
}

TEST(Rotation, EulerTurnsZThenXThenYAboutFixedAxes) {
    struct Case {
        vec3 euler;
        vec3 forward, up; // where +z and +y end up, worked out by hand
    };
    // In the case {90, 90, 0}, the x turn takes +y to +z and the y turn then takes that to +x, so
    // up ends at {1, 0, 0}. With y first, up would end at +z instead.
    const Case cases[] = {
        {{0, 0, 0}, {0, 0, 1}, {0, 1, 0}},
        {{0, 90, 0}, {1, 0, 0}, {0, 1, 0}},   // positive y turns right (clockwise from above)
        {{0, -90, 0}, {-1, 0, 0}, {0, 1, 0}},
        {{90, 0, 0}, {0, -1, 0}, {0, 0, 1}},  // positive x pitches the nose down
        {{0, 0, 90}, {0, 0, 1}, {-1, 0, 0}},
        {{90, 90, 0}, {0, -1, 0}, {1, 0, 0}}, // x first, then y
        {{0, 90, 90}, {1, 0, 0}, {0, 0, 1}},  // z first, then y
        {{90, 0, 90}, {0, -1, 0}, {-1, 0, 0}}, // z first, then x
    };
    for (const Case& c : cases) {
        quat q = euler(c.euler);
        expect_near(q * kForward, c.forward, "forward");
        expect_near(q * kUp, c.up, "up");
    }
}

TEST(Rotation, ReadBackLiesIn0To360AndRebuildsTheSameRotation) {
    struct Case {
        vec3 in, out;
    };
    // Negative or large angles come back wrapped: -30 reads 330, 400 reads 40 and -370 reads 350.
    const Case cases[] = {
        {{30, 45, 60}, {30, 45, 60}},     {{-30, -45, -60}, {330, 315, 300}}, {{0, 360, 0}, {0, 0, 0}},
        {{10, 400, -370}, {10, 40, 350}}, {{0, 179.5f, 0}, {0, 179.5f, 0}},   {{89, 0, 0}, {89, 0, 0}},
    };
    for (const Case& c : cases) {
        vec3 back = to_euler(euler(c.in));
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(back[i], c.out[i], 2e-3f) << c.in.x << " " << c.in.y << " " << c.in.z;
    }
    // Any rotation, gimbal lock included, reads back in range and rebuilds itself.
    for (float x = -180; x <= 180; x += 45)
        for (float y = -360; y <= 360; y += 75)
            for (float z = -90; z <= 270; z += 60) {
                vec3 back = to_euler(euler(x, y, z));
                for (int i = 0; i < 3; ++i) {
                    EXPECT_GE(back[i], 0.0f);
                    EXPECT_LT(back[i], 360.0f);
                }
                // With x at 90 or -90 the y and z turns share one axis, so the angles read back
                // may differ from those put in. Only the rebuilt rotation can be compared.
                EXPECT_LT(angle_between(euler(back), euler(x, y, z)), 0.05f) << x << " " << y << " " << z;
            }
}

TEST(Rotation, DialAngleShowsInTheQuaternionZ) {
    for (float a : {0.0f, 30.0f, 90.0f, 180.0f, 270.0f, 359.0f}) {
        quat q = euler(0, 0, a);
        // The quaternion holds half the angle: 90 gives z = sin 45, about 0.707. For 270, w is
        // about -0.707, so the sign must survive; the negated quaternion is the same rotation but
        // would fail here.
        EXPECT_NEAR(q.z, std::sin(glm::radians(a) / 2), 1e-6f) << a;
        EXPECT_NEAR(q.w, std::cos(glm::radians(a) / 2), 1e-6f) << a;
    }
}

TEST(Rotation, LookRotationPointsForwardWithUpNearTheHint) {
    const vec3 targets[] = {{10, 0, 0}, {0, 10, 10}, {-3, -4, 12}, {0, 0, -5}};
    for (vec3 t : targets) {
        quat q = look_rotation(t, kUp);
        expect_near(q * kForward, glm::normalize(t), "forward");
        vec3 up = q * kUp;
        EXPECT_NEAR(glm::dot(up, q * kForward), 0.0f, 1e-5f);
        EXPECT_GT(up.y, 0.0f) << "up stays on the hint's side";
        // A forward and an up at right angles still leave the roll open; a level right axis
        // settles it.
        EXPECT_NEAR((q * kRight).y, 0.0f, 1e-5f) << "no roll: right stays level";
    }
    EXPECT_NEAR(to_euler(look_rotation({10, 0, 0})).y, 90.0f, 1e-3f);
    quat straight_up = look_rotation({0, 5, 0}, kUp); // forward along the hint: any up will do
    expect_near(straight_up * kForward, {0, 1, 0}, "straight up");
    // Forward parallel to the hint makes their cross product zero, and normalising that would give
    // NaN.
    EXPECT_FALSE(std::isnan(straight_up.w));
}

TEST(Rotation, BlendIsNormalisedWithItsFactorClamped) {
    quat a = euler(0, 0, 0), b = euler(0, 90, 0);
    EXPECT_LT(angle_between(blend(a, b, 0.5f), euler(0, 45, 0)), 1e-3f);
    EXPECT_LT(angle_between(blend(a, b, 2.0f), b), 1e-3f);
    EXPECT_LT(angle_between(blend(a, b, -1.0f), a), 1e-3f);
    // A plain weighted sum of these two at 0.3 has a length of about 0.94, so this fails if the
    // blend is not normalised.
    EXPECT_NEAR(glm::length(blend(a, b, 0.3f)), 1.0f, 1e-6f);
}

TEST(MathHelpers, HaveTheirExactMeanings) {
    EXPECT_EQ(move_towards(0.0f, 10.0f, 3.0f), 3.0f);
    EXPECT_EQ(move_towards(9.0f, 10.0f, 3.0f), 10.0f) << "no overshoot";
    EXPECT_EQ(move_towards(0.0f, -10.0f, 3.0f), -3.0f);
    // The target is 5 away, so a step of 2.5 covers half of each component.
    EXPECT_EQ(move_towards(vec3(0), vec3(3, 4, 0), 2.5f), vec3(1.5f, 2, 0)) << "along the straight line";
    EXPECT_EQ(lerp(2.0f, 4.0f, 1.5f), 4.0f);
    EXPECT_EQ(lerp(2.0f, 4.0f, -1.0f), 2.0f);
    EXPECT_EQ(inverse_lerp(2.0f, 4.0f, 3.0f), 0.5f);
    EXPECT_EQ(inverse_lerp(2.0f, 4.0f, 9.0f), 1.0f);
    // An empty range would divide by zero; the result is 0 instead.
    EXPECT_EQ(inverse_lerp(2.0f, 2.0f, 9.0f), 0.0f);
    EXPECT_EQ(repeat(370.0f, 360.0f), 10.0f);
    // Unlike std::fmod, which keeps the sign and gives -10, the result wraps into the range.
    EXPECT_EQ(repeat(-10.0f, 360.0f), 350.0f);
    EXPECT_EQ(clamp(5.0f, 0.0f, 1.0f), 1.0f);
}

} // namespace
