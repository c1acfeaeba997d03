/*
 * Checks how CamCabine orbits the cabin pivot. The rig adds the component to the shared yard's
 * camera, and each test drives it by pointer, wheel and key, one frame at a time, then reads back
 * the pose and the dumped fields.
 */
#include "game/cameras/CamCabine.h"

#include "CameraRig.h"
#include "engine/input/Input.h"

namespace camera_tests {
namespace {

using game::cameras::CamCabine;

struct CabinRig : CameraRig {
    CamCabine* cam = nullptr;
    CabinRig() {
        cam = &camera->add_component<CamCabine>();
        cam->keyControllerScript = keys;
        cam->cabina = &cabin->node();
    }
};

TEST(CamCabine, OrbitsTheCabinPivotWithTheSameStepAndNoZoom) {
    CabinRig r;
    // 180 pixels at 0.5 degrees each give yaw -90; 100 pixels at 0.24 give 24, the pitch taking
    // the opposite sign to the motion.
    r.look(-180, -100); // yaw -90, pitch 24
    expect_same_rotation(r.camera_rotation(), engine::euler(24, -90, 0));
    vec3 offset = r.camera_position() - r.cabin->node().position();
    expect_near(offset, engine::euler(24, -90, 0) * vec3(0, 0, -6));

    r.scroll(3);
    EXPECT_FLOAT_EQ(r.cam->distance, 6);
    // 24 - 240 would be -216, so the lower pitch limit of -30 holds.
    r.look(0, 1000);
    EXPECT_FLOAT_EQ(r.field(*r.cam, "y").get<float>(), -30);
}

TEST(CamCabine, LeavesTheCursorFreeAndItsKeyStopsTurningWhileHeld) {
    CabinRig r;
    r.h.step(3);
    EXPECT_FALSE(r.h.input().cursor_locked());
    EXPECT_TRUE(r.h.input().cursor_visible());

    r.h.hold(kCursorKey);
    // The key gets a frame to itself, so the drag that follows starts with turning already
    // stopped.
    r.h.step();
    engine::quat still = r.camera_rotation();
    r.look(100, 100);
    expect_same_rotation(r.camera_rotation(), still);
    r.h.release(kCursorKey);
    r.h.step();
    EXPECT_FALSE(r.h.input().cursor_locked());
    EXPECT_TRUE(r.h.input().cursor_visible());
    EXPECT_FLOAT_EQ(r.field(*r.cam, "xSpeed").get<float>(), 250);
    EXPECT_FLOAT_EQ(r.field(*r.cam, "ySpeed").get<float>(), 120);
}

TEST(CamCabine, MissingCabinPivotFreezesTheCamera) {
    CabinRig r;
    r.look(30, 0);
    engine::vec3 where = r.camera_position();
    r.scene->destroy(*r.cabin);
    r.h.step();
    r.look(300, 300);
    expect_near(r.camera_position(), where);
}

} // namespace
} // namespace camera_tests
