// The target marker turns green while a "Cargo" item is inside and blue when one leaves.
#include "game/cargo/targetChangeColor.h"

#include "engine/render/MeshRenderer.h"
#include "game/cargo/ZoneYard.h"

namespace cargo_test {
namespace {

using game::cargo::targetChangeColor;

TEST(targetChangeColor, GreenWhileACargoItemIsInsideBlueOnceOneLeaves) {
    ZoneYard y(R"({"prefab": "target_marker", "name": "Marker", "position": [0, 0, 0]},)" +
               item("cargo_crate", "C1", "Cargo", -20) + item("cargo_crate", "C2", "Cargo", -25) +
               item("cargo_block", "Rock", "kaya", 20));
    // Reads the material afresh on each call; one ring piece stands for the marker, and the beacon
    // is checked separately below.
    auto colour = [&] { return y.get<engine::MeshRenderer>("Marker/RingN").material().color; };
    const engine::Color blue{0, 0, 1, 1}, green{0, 1, 0, 1};
    EXPECT_EQ(targetChangeColor::Instance.get(), &y.get<targetChangeColor>("Marker"));
    y.drop("Rock", "Marker");
    EXPECT_NE(colour(), green) << "other tags are ignored";
    y.drop("C1", "Marker");
    EXPECT_EQ(colour(), green);
    EXPECT_EQ(y.get<engine::MeshRenderer>("Marker/Beacon").material().color, green) << "every renderer";
    // Set off centre by 1.2 on z, because drop() would let C2 fall straight onto C1, which already
    // lies in the middle.
    y.object("C2").node().set_position({0.0f, 2.5f, 1.2f});
    y.seconds(1);
    // C1 goes back to its parking place in one jump; the second that follows gives the physics
    // time to report that it left.
    y.object("C1").node().set_position({-20.0f, 0.0f, 60.0f});
    y.seconds(1);
    EXPECT_EQ(colour(), blue) << "the first to leave turns it blue, with C2 still inside";
    // Loads a scene with the ground alone, so no marker is there to take over Instance.
    y.build("");
    EXPECT_EQ(targetChangeColor::Instance.get(), nullptr) << "gone with its scene";
}

} // namespace
} // namespace cargo_test
