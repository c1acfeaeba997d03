// The log gives what was written since it was last read, and keeps only its newest lines (the
// game itself never reads it), so a long session's lines do not pile up in memory.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"

namespace {

using engine::Log;

struct QuietLog : testing::Test {
    void SetUp() override {
        Log::set_echo(false);
        Log::clear();
    }
    void TearDown() override {
        Log::clear();
        Log::set_echo(true);
    }
};

TEST_F(QuietLog, TakeGivesEachLineOnceAndOnlyTheNewestLinesAreKept) {
    Log::write("first");
    EXPECT_EQ(Log::take(), std::vector<std::string>{"first"});
    EXPECT_TRUE(Log::take().empty()) << "a line is taken once";
    Log::clear();

    const std::size_t total = 3 * Log::kKept + 5;
    for (std::size_t n = 0; n < total; ++n) Log::write("line " + std::to_string(n));
    const auto kept = Log::lines();
    ASSERT_EQ(kept.size(), Log::kKept);
    EXPECT_EQ(kept.front(), "line " + std::to_string(total - Log::kKept));
    EXPECT_EQ(kept.back(), "line " + std::to_string(total - 1));
    EXPECT_EQ(Log::take(), kept) << "the oldest unread lines went too";
    Log::write("after");
    EXPECT_EQ(Log::take(), std::vector<std::string>{"after"}) << "take goes on from where it stopped";
    EXPECT_EQ(Log::lines().size(), Log::kKept);
}

TEST_F(QuietLog, CutsAVeryLongLineAtACharacter) {
    std::string line(Log::kMaxLine - 1, 'a');
    line += "\xC3\xA7tail"; // a two-byte character across the cut
    Log::write(line);
    const auto kept = Log::take();
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0], std::string(Log::kMaxLine - 1, 'a'));
}

TEST_F(QuietLog, WritePartsPutsTextsAndNumbersTogetherAndCutsAtACharacter) {
    Log::write_parts("Kargo Bırakıldı", 3);
    Log::write_parts(std::string("Trailer"), " coupled to ", "Truck", -12);
    const std::string full(Log::kPartsRoom - 1, 'a');
    Log::write_parts(full, "\xC3\xA7tail"); // a two-byte character across the end of the room
    Log::write_parts(full, 12345);           // a number that does not fit is left out
    EXPECT_EQ(Log::take(), (std::vector<std::string>{"Kargo Bırakıldı3", "Trailer coupled to Truck-12", full, full}));
}

} // namespace
