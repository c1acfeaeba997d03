#include "game/cameras/CameraOrbitCar.h"

#include <vector>

#include "CameraRig.h"
#include "engine/input/Input.h"

namespace camera_tests {
namespace {

using game::cameras::CameraOrbitCar;

// Pointer motion per frame: "Mouse X" reads 0.1 per pixel and the yaw gain is 250 x 0.02, so one
// pixel turns 0.5 degrees; the pitch gain is 120 x 0.02, so one pixel tilts 0.24 degrees.
constexpr float kYawPerPixel = 0.5f;
constexpr float kPitchPerPixel = 0.24f;

struct OrbitRig : CameraRig {
    CameraOrbitCar* cam = nullptr;
    OrbitRig() {
        cam = &camera->add_component<CameraOrbitCar>();
        cam->keyControllerScript = keys;
        cam->truckCam = &truck->node();
        cam->craneCam = &crane->node();
    }
    float yaw() { return field(*cam, "x").get<float>(); }
    float pitch() { return field(*cam, "y").get<float>(); }
};

TEST(CameraOrbitCar, FollowsThePivotsTranslationButNotItsRotation) {
    OrbitRig r;
    r.crane->node().set_rotation(engine::euler(0, 90, 0));
    r.h.step();
    expect_near(r.camera_position(), vec3(-20, 2, -1));
    expect_same_rotation(r.camera_rotation(), quat(1, 0, 0, 0));

    r.crane->node().set_position({-15, 2, 9});
    r.crane->node().set_rotation(engine::euler(0, 200, 30));
    r.h.step();
    expect_near(r.camera_position(), vec3(-15, 2, 3));
    expect_same_rotation(r.camera_rotation(), quat(1, 0, 0, 0));
}

TEST(CameraOrbitCar, OrbitsInWorldAxesWithTheFixedGain) {
    OrbitRig r;
    r.look(180, 0); // 90 degrees of yaw: the camera looks along +x from the pivot's -x side
    EXPECT_FLOAT_EQ(r.yaw(), 90);
    expect_near(r.camera_position(), vec3(-26, 2, 5));
    expect_near(r.camera->node().forward(), vec3(1, 0, 0));

    r.h.set_frame_time(0.1f); // the frame time does not enter the gain
    r.look(0, -125);          // pointer down: pitch up by 30 degrees
    EXPECT_FLOAT_EQ(r.pitch(), 30);
    expect_same_rotation(r.camera_rotation(), engine::euler(30, 90, 0));
    vec3 offset = r.camera_position() - r.crane->node().position();
    EXPECT_NEAR(glm::length(offset), 6, 1e-3);
    EXPECT_NEAR(offset.y, 3, 1e-3); // 6 x sin 30 above the pivot
}

TEST(CameraOrbitCar, PitchStopsAtItsLimitsAndYawGrowsWithoutBound) {
    OrbitRig r;
    r.look(0, 1000); // far up: -240 degrees asked, -30 kept
    EXPECT_FLOAT_EQ(r.pitch(), -30);
    r.look(0, 50);
    EXPECT_FLOAT_EQ(r.pitch(), -30);
    r.look(0, -5000); // far down: 85 kept
    EXPECT_FLOAT_EQ(r.pitch(), 85);
    expect_same_rotation(r.camera_rotation(), engine::euler(85, 0, 0));

    for (int i = 0; i < 20; ++i) r.look(100, 0);
    EXPECT_FLOAT_EQ(r.yaw(), 20 * 100 * kYawPerPixel);
    r.look(-6000, 0);
    EXPECT_FLOAT_EQ(r.yaw(), -2000);
    expect_same_rotation(r.camera_rotation(), engine::euler(85, -2000, 0));
}

TEST(CameraOrbitCar, ClampAngleTakesOneTurnOffBeforeClamping) {
    struct Case { float angle, min, max, expected; };
    const Case cases[] = {
        {-400, -1000, 1000, -40},  // one turn added
        {-800, -1000, 1000, -440}, // only one turn, never more
        {400, -1000, 1000, 40},
        {800, -1000, 1000, 440},
        {-360, -1000, 1000, -360}, // the bounds themselves are left alone
        {360, -1000, 1000, 360},
        {-400, -30, 85, -30},
        {370, -30, 85, 10},
        {50, -30, 85, 50},
        {100, -30, 85, 85},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(CameraOrbitCar::ClampAngle(c.angle, c.min, c.max), c.expected) << c.angle;
}

// The zoom steps one unit a frame whatever the wheel's magnitude, and stops at its bounds: never
// so close that the camera passes the pivot and looks away from it, never out of sight.
TEST(CameraOrbitCar, ZoomStepsOneUnitPerFrameWithinItsBounds) {
    struct Case { float start; std::vector<float> wheel; float expected; };
    const Case cases[] = {
        {10, {0.1f}, 9},                        // this frame's step, used from the next frame on
        {10, {30, 30, 30}, 7},                  // the magnitude does not matter
        {6, {1, 1, 1, 1, 1, 1, 1}, CameraOrbitCar::kMinDistance}, // the default is the closest
        {6, {-0.5f, -2}, 8},
        {58, {-1, -1, -1, -1}, CameraOrbitCar::kMaxDistance},
        {90, {0}, CameraOrbitCar::kMaxDistance}, // a scene value beyond the bound is brought in
    };
    for (const Case& c : cases) {
        OrbitRig r;
        r.cam->distance = c.start;
        for (float notches : c.wheel) r.scroll(notches);
        EXPECT_FLOAT_EQ(r.cam->distance, c.expected) << c.start << " after " << c.wheel.size() << " frames";
        r.h.step();
        vec3 to_pivot = r.crane->node().position() - r.camera_position();
        EXPECT_NEAR(glm::length(to_pivot), c.expected, 1e-3);
        EXPECT_GT(glm::dot(to_pivot, r.camera->node().forward()), 0) << "the camera faces the pivot";
    }
}

// The pointer stays free for the on-screen buttons: moving it turns the view only while a button
// drags it, and the cursor key stops even that while held.
TEST(CameraOrbitCar, ThePointerStaysFreeAndTurnsTheViewOnlyWhileDragging) {
    OrbitRig r;
    r.h.step();
    EXPECT_FALSE(r.h.input().cursor_locked());
    EXPECT_TRUE(r.h.input().cursor_visible());
    r.h.input().add_pointer_motion({300, -200}); // moving over the screen
    r.h.step();
    EXPECT_FLOAT_EQ(r.yaw(), 0);
    EXPECT_FLOAT_EQ(r.pitch(), 0);
    for (KeyCode drag : {KeyCode::Mouse0, KeyCode::Mouse1}) {
        r.h.hold(drag);
        r.h.input().add_pointer_motion({10, 0});
        r.h.step();
        r.h.release(drag);
    }
    EXPECT_FLOAT_EQ(r.yaw(), 20 * kYawPerPixel);
    r.h.input().set_pad_axis(engine::PadAxis::RightX, 1.0f); // a pad's right stick turns it too
    r.h.step();
    r.h.input().set_pad_axis(engine::PadAxis::RightX, 0.0f);
    EXPECT_GT(r.yaw(), 20 * kYawPerPixel);
    float yaw = r.yaw();

    r.h.hold(kCursorKey);
    r.h.step();
    EXPECT_FALSE(r.h.input().cursor_locked());
    EXPECT_TRUE(r.h.input().cursor_visible());
    EXPECT_FLOAT_EQ(r.field(*r.cam, "xSpeed").get<float>(), 0);
    EXPECT_FLOAT_EQ(r.field(*r.cam, "ySpeed").get<float>(), 0);
    engine::quat still = r.camera_rotation();
    for (int i = 0; i < 5; ++i) r.look(300, -200);
    expect_same_rotation(r.camera_rotation(), still);

    r.h.release(kCursorKey);
    r.h.step();
    EXPECT_FALSE(r.h.input().cursor_locked()) << "the cursor stays free";
    EXPECT_FLOAT_EQ(r.field(*r.cam, "xSpeed").get<float>(), 250);
    EXPECT_FLOAT_EQ(r.field(*r.cam, "ySpeed").get<float>(), 120);
    r.look(20, -50);
    EXPECT_FLOAT_EQ(r.yaw(), yaw + 20 * kYawPerPixel);
    EXPECT_FLOAT_EQ(r.pitch(), 50 * kPitchPerPixel);
}

TEST(CameraOrbitCar, PointerMotionInTheFrameOfTheKeyPressStillTurns) {
    // The orbit step runs before the cursor key in the late tick.
    OrbitRig r;
    r.h.hold(kCursorKey);
    r.look(10, 0);
    EXPECT_FLOAT_EQ(r.yaw(), 10 * kYawPerPixel);
    r.look(10, 0);
    EXPECT_FLOAT_EQ(r.yaw(), 10 * kYawPerPixel);
}

TEST(CameraOrbitCar, MissingPivotFreezesTheCameraWithoutFallingBack) {
    OrbitRig r;
    r.look(40, -40);
    engine::vec3 where = r.camera_position();
    engine::quat facing = r.camera_rotation();
    r.cam->truckCam = nullptr;
    r.cam->cameraCraneTruck = true; // craneCam is set, but is not taken instead
    for (int i = 0; i < 3; ++i) r.look(200, 100);
    expect_near(r.camera_position(), where);
    expect_same_rotation(r.camera_rotation(), facing);
    EXPECT_FLOAT_EQ(r.yaw(), 40 * kYawPerPixel);

    r.scroll(-1); // zoom and the cursor key still work
    EXPECT_FLOAT_EQ(r.cam->distance, 7);
    r.h.tap(kCursorKey);
    EXPECT_FALSE(r.h.input().cursor_locked());
}

TEST(CameraOrbitCar, DestroyedPivotFreezesTheCamera) {
    OrbitRig r;
    r.cam->cameraCraneTruck = true;
    r.h.step();
    engine::vec3 where = r.camera_position();
    r.scene->destroy(*r.truck);
    r.h.step();
    r.look(100, 0);
    expect_near(r.camera_position(), where);
}

TEST(CameraOrbitCar, SwitchingVehicleKeepsAnglesAndDistance) {
    OrbitRig r;
    r.look(60, -60);
    r.scroll(-1);
    engine::vec3 offset = r.camera_position() - r.crane->node().position();
    r.cam->cameraCraneTruck = true;
    r.h.step();
    engine::vec3 expected = offset * (7.0f / 6.0f); // one unit farther since the scroll
    expect_near(r.camera_position() - r.truck->node().position(), expected);

    r.cam->set_enabled(false);
    r.look(500, 0);
    r.cam->set_enabled(true);
    r.h.step();
    expect_near(r.camera_position() - r.truck->node().position(), expected);
}

} // namespace
} // namespace camera_tests
