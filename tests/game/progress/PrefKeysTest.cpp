// The stored key texts: composed keys are base + decimal index, no separator, no leading zeros;
// typed entries read as absent (0, 0.0) before their first write.
#include <gtest/gtest.h>

#include "engine/prefs/Prefs.h"
#include "game/progress/PrefKeys.h"

namespace {

namespace keys = game::progress::keys;

TEST(PrefKeys, ComposedKeysAreBasePlusPlainDecimalIndex) {
    struct Case { std::string made; const char* text; } cases[] = {
        {keys::Star.at(12).text, "Star12"},          {keys::Star.at(0).text, "Star0"},
        {keys::TruckColor.at(10).text, "TruckColor10"}, {keys::TruckColor.at(1).text, "TruckColor1"},
        {keys::TruckMinutes.at(3).text, "TruckMinutes3"}, {keys::TruckSeconds.at(105).text, "TruckSeconds105"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.made, c.text);
}

TEST(PrefKeys, AbsentAndZeroReadTheSameAndComposedEntriesAreTheirOwn) {
    engine::Prefs p = engine::Prefs::in_memory();
    EXPECT_EQ(keys::Star.at(5).read(p), 0);
    keys::Star.at(5).write(p, 0);
    EXPECT_EQ(keys::Star.at(5).read(p), 0);
    keys::TruckSeconds.at(2).write(p, 7.9f);
    EXPECT_FLOAT_EQ(p.get_float("TruckSeconds2"), 7.9f);
    EXPECT_FLOAT_EQ(keys::TruckSeconds.at(12).read(p), 0.0f);
    EXPECT_EQ(keys::Coins.add(p, 25), 25);
    EXPECT_EQ(p.get_int("Coins"), 25) << "the shared balance is the entry the framework knows";
}

} // namespace
