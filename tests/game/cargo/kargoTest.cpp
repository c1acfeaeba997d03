// kargo and kargox zones: "kaya" items counted, frozen and logged up to the target, the rest
// ignored; kargox hides its object on completion.
#include "game/cargo/kargo.h"

#include "game/cargo/ZoneYard.h"

namespace cargo_test {
namespace {

std::string blocks() {
    return item("cargo_block", "B1", "kaya", -20) + item("cargo_block", "B2", "kaya", -15) +
           item("cargo_block", "B3", "kaya", -10) + item("cargo_block", "B4", "kaya", -5) +
           item("cargo_crate", "Crate", "Cargo", 5);
}

TEST(kargo, CountsAndFreezesKayaUpToTheTargetThenIgnoresTheRest) {
    ZoneYard y(zone("zone_kargo", "Zone", 0, R"({"kargosayisi": 3})") + blocks());
    const char* items[] = {"B1", "B2", "B3"};
    std::vector<std::string> log;
    for (const char* b : items) {
        y.drop(b, "Zone");
        EXPECT_TRUE(y.frozen(b)) << b;
        for (auto& line : engine::Log::take()) log.push_back(line);
    }
    EXPECT_EQ(log, (std::vector<std::string>{"1", "2", "3"}));
    vec3 where = y.object("B3").node().position();
    y.seconds(2);
    EXPECT_LT(glm::distance(where, y.object("B3").node().position()), 1e-3f) << "frozen where it entered";
    y.drop("B4", "Zone");
    EXPECT_FALSE(y.frozen("B4")) << "a completed zone takes no more";
    EXPECT_TRUE(engine::Log::take().empty());
}

TEST(kargo, CountsALoadSetDownNotOneCarriedAcrossAMetreUp) {
    // A slung load swinging over the pad on its way must stay on the hook; it counts once it is
    // set down on the pad.
    ZoneYard y(zone("zone_kargo", "Zone", 0, R"({"kargosayisi": 1})") + blocks());
    engine::SceneObject& block = y.object("B1");
    auto* body = block.get_component<engine::RigidBody>();
    body->set_kinematic(true);
    for (float x = -4.0f; x <= 4.0f; x += 0.1f) {
        block.node().set_position(vec3(x, 1.0f, 0.0f));
        y.step();
    }
    EXPECT_FALSE(y.frozen("B1"));
    body->set_kinematic(false);
    y.drop("B1", "Zone");
    EXPECT_TRUE(y.frozen("B1"));
}

TEST(kargo, OtherTagsPassThroughUntouched) {
    ZoneYard y(zone("zone_kargo", "Zone", 0, R"({"kargosayisi": 1})") + blocks());
    y.drop("Crate", "Zone");
    EXPECT_FALSE(y.frozen("Crate"));
    EXPECT_LT(y.object("Crate").node().position().y, 1.0f) << "fell through to the ground";
    EXPECT_TRUE(engine::Log::take().empty());
}

TEST(kargox, HidesItsObjectOnCompletion) {
    ZoneYard y(zone("zone_kargox", "Zone", 0, R"({"kargosayisi": 2, "myPrefab": "@Sign"})") +
               R"({"name": "Sign", "position": [0, 0, 10]},)" + blocks());
    y.drop("B1", "Zone");
    EXPECT_TRUE(y.object("Sign").active_self());
    y.drop("B2", "Zone");
    EXPECT_FALSE(y.object("Sign").active_self());
}

} // namespace
} // namespace cargo_test
