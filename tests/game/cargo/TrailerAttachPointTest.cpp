// The kit truck backing under its trailer: the coupling points meet, the trailer couples, the
// target flag goes up and the target shows the frame after; a "joint" collider alone raises the
// flag but couples nothing.
#include "game/cargo/TrailerAttachPoint.h"

#include "engine/prefs/Prefs.h"
#include "game/cargo/ZoneYard.h"
#include "kits/vehicle/VehicleController.h"
#include "kits/vehicle/VehicleTrailer.h"

namespace cargo_test {
namespace {

const std::string kYard = R"({"prefab": "cargo_trailer", "name": "Trailer", "position": [0, 0.05, 0]},
    {"prefab": "cargo_truck", "name": "Truck", "position": [0, 0.05, 12]},
    {"name": "Demo", "position": [0, 0, -30]},
    {"name": "Target", "active": false},
    {"name": "System", "components": [{"type": "sistem", "hedefyeri": "@Target"}]},)";

TEST(TrailerAttachPoint, BackingUnderTheTrailerCouplesItAndShowsTheTarget) {
    ZoneYard y(kYard);
    y.get<game::cargo::TrailerAttachPoint>("Trailer/CouplingPoint").demoobje = &y.object("Demo");
    auto& trailer = y.get<kits::vehicle::VehicleTrailer>("Trailer");
    y.hold(KeyCode::S);
    for (int i = 0; i < 600 && !trailer.coupled(); ++i) y.step();
    y.release(KeyCode::S);
    ASSERT_TRUE(trailer.coupled()) << "within 10 s of reversing";
    EXPECT_EQ(trailer.vehicle.get(), &y.get<kits::vehicle::VehicleController>("Truck"));
    EXPECT_FALSE(y.object("Demo").active_self());
    auto lines = engine::Log::take();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Trailer DEgdii"), lines.end());
    y.step();
    EXPECT_TRUE(y.object("Target").active_self());
    y.hold(KeyCode::W);
    y.seconds(5);
    EXPECT_LT(y.object("Trailer").node().position().z, -1.0f + y.object("Truck").node().position().z) << "towed";
    EXPECT_GT(y.object("Trailer").node().position().z, 5.0f);
}

TEST(TrailerAttachPoint, AJointColliderWithoutACouplingPointRaisesTheFlagOnly) {
    ZoneYard y(kYard + R"({"name": "Pole", "tag": "joint", "position": [0, 1.2, 4.8], "rigidbody": {"mass": 10, "isKinematic": true},
                           "collider": {"type": "box", "size": [0.3, 0.3, 0.3]}},)");
    y.get<game::cargo::TrailerAttachPoint>("Trailer/CouplingPoint").demoobje = &y.object("Demo");
    y.seconds(1.5f); // a pole held under the kingpin, where a truck's coupling would come
    EXPECT_FALSE(y.object("Demo").active_self());
    EXPECT_TRUE(y.object("Target").active_self());
    EXPECT_FALSE(y.get<kits::vehicle::VehicleTrailer>("Trailer").coupled());
}

} // namespace
} // namespace cargo_test
