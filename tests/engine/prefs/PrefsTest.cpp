/*
 * Pins down what the preferences store promises its callers: exact values, zero for a missing key
 * or another type, and entries that survive a failed save. Tests that use the disk change a store
 * opened in a TempDir, save it and open the folder again, so what they compare has passed through
 * prefs.json and not just through memory. Where log lines are counted, Log::take() is called
 * beforehand to drop older ones.
 */
#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "PrefsTestSupport.h"

#include <bit>
#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <nlohmann/json.hpp>

namespace {

using namespace std::string_literals;
using engine::Prefs;
using engine::PrefMap;
using engine::PrefValue;
using prefs_test::TempDir;

// Compares floats bit for bit, so that -0.0 and 0.0 differ and NaN equals NaN.
bool same_bits(const PrefMap& a, const PrefMap& b) {
    // Floats become uint32_t, a different alternative from the int32_t used for integers, so the
    // type still counts: float 0.0 and integer 0 have the same bits but compare unequal here.
    const auto bits = [](const PrefMap& map) {
        std::map<std::string, std::variant<std::int32_t, std::uint32_t, std::string>> out;
        for (const auto& [key, value] : map) {
            if (const auto* f = std::get_if<float>(&value)) out[key] = std::bit_cast<std::uint32_t>(*f);
            else if (const auto* i = std::get_if<std::int32_t>(&value)) out[key] = *i;
            else out[key] = std::get<std::string>(value);
        }
        return out;
    };
    return bits(a) == bits(b);
}

TEST(Prefs, EveryTypeRoundTripsExactlyThroughTheFile) {
    // The values are picked to break a careless writer. 0.1f and 1.0f / 3.0f need enough digits to
    // come back to the same bits, and JSON has no number for infinity or NaN. The last entry has
    // an empty key, and its s suffix keeps the text after the embedded NUL, which a plain literal
    // would lose on conversion to std::string.
    const PrefMap written = {
        {"Coins", 500}, {"Lowest", INT32_MIN}, {"Highest", INT32_MAX},
        {"Tenth", 0.1f}, {"Third", 1.0f / 3.0f}, {"NegativeZero", -0.0f},
        {"Tiny", std::numeric_limits<float>::denorm_min()}, {"Max", std::numeric_limits<float>::max()},
        {"Lowestf", std::numeric_limits<float>::lowest()}, {"Inf", std::numeric_limits<float>::infinity()},
        {"MinusInf", -std::numeric_limits<float>::infinity()}, {"NaN", std::numeric_limits<float>::quiet_NaN()},
        {"Oyuncu Adı", std::string("Çağrı Öztürk, şoför İĞÜ")}, {"Empty", std::string()},
        {"", "quote \" slash \\ newline \n nul \0 end"s},
    };
    TempDir dir;
    // None of these folders exists, so open has to accept a missing path and save has to create
    // every level.
    const auto folder = dir.path / "not" / "there" / "yet";
    Prefs store = Prefs::open(folder);
    for (const auto& [key, value] : written) {
        if (const auto* i = std::get_if<std::int32_t>(&value)) store.set_int(key, *i);
        else if (const auto* f = std::get_if<float>(&value)) store.set_float(key, *f);
        else store.set_string(key, std::get<std::string>(value));
    }
    ASSERT_TRUE(store.save());
    const Prefs reopened = Prefs::open(folder);
    EXPECT_TRUE(same_bits(reopened.entries(), written));
    EXPECT_EQ(reopened.get_string("Oyuncu Adı"), "Çağrı Öztürk, şoför İĞÜ");
}

// The file is a stored format: later builds must read what this one writes, and this one must
// read files written by hand in the same layout.
TEST(Prefs, FileHoldsTheDocumentedLayout) {
    TempDir dir;
    Prefs store = Prefs::open(dir.path);
    store.set_int("Coins", 500);
    store.set_float("Vol", 0.5f);
    store.set_string("Ad", "Ali");
    ASSERT_TRUE(store.save());
    // Both sides are compared as parsed JSON, which leaves the order of keys and the spacing in
    // the file free to change.
    const auto expected = nlohmann::json::parse(
        R"({"format": 1, "entries": {"Coins": {"int": 500}, "Vol": {"float": 0.5}, "Ad": {"text": "Ali"}}})");
    EXPECT_EQ(nlohmann::json::parse(prefs_test::read_file(dir.path / "prefs.json")), expected);

    // Covers spellings a person may use: an exponent, a whole number without a decimal point under
    // "float", and infinity given as text.
    prefs_test::write_file(dir.path / "prefs.json",
        R"({"format": 1, "entries": {"Big": {"float": 1e10}, "Whole": {"float": 2}, "Up": {"float": "inf"}}})");
    const Prefs hand = Prefs::open(dir.path);
    EXPECT_EQ(hand.get_float("Big"), 1e10f);
    EXPECT_EQ(hand.get_float("Whole"), 2.0f);
    EXPECT_EQ(hand.get_float("Up"), std::numeric_limits<float>::infinity());
}

TEST(Prefs, AbsentKeysAndOtherTypesReadAsZero) {
    Prefs store = Prefs::in_memory();
    store.set_int("Coins", 7);
    store.set_float("TruckSeconds0", 1.5f);
    store.set_string("profilename", "Ali");
    // Each key goes through all three getters, and only the one matching its stored type may
    // return the value: "Coins" gives 7, 0.0f and "". has_key ignores the type, so it tells a
    // stored entry from the absent "Star3" where the getters return zero.
    for (const char* key : {"Coins", "TruckSeconds0", "profilename", "Star3"}) {
        SCOPED_TRACE(key);
        // Comparing the char pointer itself with a literal would compare addresses, not text.
        const std::string k = key;
        EXPECT_EQ(store.get_int(key), k == "Coins" ? 7 : 0);
        EXPECT_EQ(store.get_float(key), k == "TruckSeconds0" ? 1.5f : 0.0f);
        EXPECT_EQ(store.get_string(key), k == "profilename" ? "Ali" : "");
        EXPECT_EQ(store.has_key(key), k != "Star3");
    }
    store.set_string("Coins", "many"); // a write of another type replaces the entry
    EXPECT_EQ(store.get_int("Coins"), 0);
    EXPECT_EQ(store.get_string("Coins"), "many");
}

TEST(Prefs, DeletionsReachTheFile) {
    TempDir dir;
    Prefs store = Prefs::open(dir.path);
    store.set_int("Coins", 1);
    store.set_int("Star0", 3);
    store.set_string("profilename", "Ali");
    ASSERT_TRUE(store.save());
    store.delete_key("Star0");
    store.delete_key("never-written");
    ASSERT_TRUE(store.save());
    EXPECT_EQ(Prefs::open(dir.path).entries(), (PrefMap{{"Coins", 1}, {"profilename", std::string("Ali")}}));
    store.delete_all();
    ASSERT_TRUE(store.save());
    EXPECT_TRUE(Prefs::open(dir.path).entries().empty());
    // An emptied store is saved as a file with no entries; the file itself is not removed.
    EXPECT_TRUE(std::filesystem::exists(dir.path / "prefs.json"));
}

TEST(Prefs, InMemoryStoreSavesNothing) {
    Prefs store = Prefs::in_memory();
    store.set_int("Coins", 3);
    engine::Log::take();
    // Saving without a file counts as success and logs nothing, so callers need no special case
    // for a store in memory.
    EXPECT_TRUE(store.save());
    EXPECT_TRUE(engine::Log::take().empty());
    EXPECT_TRUE(store.file().empty());
    EXPECT_EQ(store.get_int("Coins"), 3);
}

// Bytes that are not UTF-8 (say, from a text field) would otherwise make every later save fail.
TEST(Prefs, TextThatIsNotUtf8IsRepairedOnWrite) {
    TempDir dir;
    Prefs store = Prefs::open(dir.path);
    engine::Log::take();
    // 0xff can never occur in UTF-8, and 0xc3 opens a two-byte sequence that the end of the text
    // cuts short. Each becomes one U+FFFD, which gives the two expected below.
    store.set_string("companyname", "Vinç\xff\xc3");
    store.set_int("bad\xed\xa0\x80key", 1); // an encoded surrogate is not UTF-8 either
    // One line for the repaired value and one for the repaired key.
    EXPECT_EQ(engine::Log::take().size(), 2u);
    EXPECT_EQ(store.get_string("companyname"), "Vinç\uFFFD\uFFFD");
    ASSERT_TRUE(store.save());
    // Shows that memory already holds the repaired text: had the repair been left to the save, the
    // two sides would differ.
    EXPECT_EQ(Prefs::open(dir.path).entries(), store.entries());
}

TEST(Prefs, FailedSaveKeepsEntriesAndSaysWhy) {
    TempDir dir;
    prefs_test::write_file(dir.path / "file", "x"); // a file where the folder should be
    Prefs store = Prefs::open(dir.path / "file");
    store.set_int("Coins", 9);
    // Drops whatever the open logged, so that the single line counted below comes from the save.
    engine::Log::take();
    EXPECT_FALSE(store.save());
    const auto lines = engine::Log::take();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("could not save"), std::string::npos) << lines[0];
    EXPECT_EQ(store.get_int("Coins"), 9);
}

} // namespace
