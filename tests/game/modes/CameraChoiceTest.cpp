// The camera key: the cabin camera only while the truck's engine is off, the way back always.
#include "SwitchboardRig.h"

namespace modes_test {
namespace {

TEST(CameraChoice, CameraKeySwitchesBetweenOutsideAndCabin) {
    SwitchboardRig r;
    r.tap(kCameraKey);
    EXPECT_FALSE(r.outside->enabled());
    EXPECT_TRUE(r.cabin->enabled());
    EXPECT_EQ(engine::Camera::current(*r.scene), r.cabin);
    r.tap(kCameraKey);
    EXPECT_TRUE(r.outside->enabled());
    EXPECT_FALSE(r.cabin->enabled());
}

TEST(CameraChoice, CabinIsRefusedWhileTheTruckRunsButTheWayBackIsOpen) {
    SwitchboardRig r;
    r.board->StartTruck();
    r.tap(kCameraKey);
    EXPECT_TRUE(r.outside->enabled());
    EXPECT_FALSE(r.cabin->enabled());

    r.board->StartTruck();
    r.tap(kCameraKey); // cabin, with the truck off
    r.board->StartTruck();
    r.tap(kCameraKey); // back out, though the truck runs now
    EXPECT_TRUE(r.outside->enabled());
    EXPECT_FALSE(r.cabin->enabled());
}

TEST(CameraChoice, CarrierRunningAllowsTheCabin) {
    SwitchboardRig r;
    r.board->StartCrane();
    r.tap(kCameraKey);
    EXPECT_TRUE(r.cabin->enabled());
}

} // namespace
} // namespace modes_test
