// kargosistem1 zones count together through the stored "sayi": three zones, one item each, the
// third completes; "kargo2" items keep a zone open; every level starts counting from 0.
#include "game/cargo/kargosistem1.h"

#include "engine/prefs/Prefs.h"
#include "game/cargo/ZoneYard.h"

namespace cargo_test {
namespace {

const std::string kPanels = R"({"name": "Finish", "active": false}, {"name": "Drive"}, {"name": "Crane"}, {"name": "Canvas"},)";
// The three zones get identical fields, so whichever one takes the third delivery can show Finish
// and hide the other panels.
const std::string kFields =
    R"({"kargosayisi": 3, "finish": "@Finish", "arackontrol": "@Drive", "vinckontrol": "@Crane", "canvas": "@Canvas"})";

// The zones stand 20 apart on x, so an item dropped on one does not reach the next. Each piece
// ends with its own comma, as ZoneYard expects.
std::string three_zones() {
    return zone("zone_kargosistem1", "Z1", -20, kFields) + zone("zone_kargosistem1", "Z2", 0, kFields) +
           zone("zone_kargosistem1", "Z3", 20, kFields) + kPanels;
}

TEST(kargosistem1, ThreeZonesShareTheCountAndTheThirdDeliveryCompletes) {
    ZoneYard y(three_zones() + item("cargo_crate", "C1", "Cargo", -30) + item("cargo_crate", "C2", "Cargo", -35) +
               item("cargo_crate", "C3", "Cargo", -40));
    // The number ending each line is the shared count: Z2 logs 2 for its first item, where a count
    // of its own would give 1.
    struct Step { const char* item; const char* zone; const char* line; } steps[] = {
        {"C1", "Z1", "Kargo Bırakıldı1"}, {"C2", "Z2", "Kargo Bırakıldı2"}, {"C3", "Z3", "Kargo Bırakıldı3"}};
    for (const Step& s : steps) {
        EXPECT_FALSE(y.object("Finish").active_self()) << s.item;
        y.drop(s.item, s.zone);
        // Taking the log empties it, so the first line belongs to this drop.
        auto lines = engine::Log::take();
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines.front(), s.line);
        EXPECT_EQ(y.object(s.zone).get_component<engine::BoxCollider>(), nullptr) << s.zone << " takes no more";
        EXPECT_FALSE(y.frozen(s.item)) << "the item stays free";
    }
    EXPECT_EQ(y.engine().prefs().get_int("sayi"), 3);
    EXPECT_TRUE(y.object("Finish").active_self());
    for (const char* hidden : {"Drive", "Crane", "Canvas"}) EXPECT_FALSE(y.object(hidden).active_self()) << hidden;
}

TEST(kargosistem1, AKargo2ItemCountsEachTimeItIsSetDown) {
    ZoneYard y(three_zones() + item("cargo_crate", "K", "kargo2", -30));
    // The second drop lifts K out of the zone and lets it fall in again, which counts anew: 1,
    // then 2.
    y.drop("K", "Z1");
    y.drop("K", "Z1");
    EXPECT_EQ(y.engine().prefs().get_int("sayi"), 2);
    EXPECT_NE(y.object("Z1").get_component<engine::BoxCollider>(), nullptr) << "still open";
    EXPECT_FALSE(y.object("Finish").active_self());
}

TEST(kargosistem1, EveryLevelCountsFromZero) {
    ZoneYard y(three_zones());
    // Left at 2, the count would reach the target of 3 with the next level's first delivery. The
    // prefs outlive the reload, so the 0 has to come from the loading level.
    y.engine().prefs().set_int("sayi", 2);
    y.build(three_zones()); // the next level
    EXPECT_EQ(y.engine().prefs().get_int("sayi"), 0);
}

} // namespace
} // namespace cargo_test
