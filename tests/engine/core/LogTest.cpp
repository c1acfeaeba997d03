// The log gives what was written since it was last read, and keeps only its newest lines (the
// game itself never reads it).
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"

using engine::Log;

TEST(Log, TakeGivesEachLineOnceAndOnlyTheNewestLinesAreKept) {
    Log::set_echo(false);
    Log::clear();
    Log::write("first");
    EXPECT_EQ(Log::take(), std::vector<std::string>{"first"});
    EXPECT_TRUE(Log::take().empty()) << "a line is taken once";
    Log::clear();

    const std::size_t written = Log::kMaxKept + 1;
    for (std::size_t i = 0; i < written; ++i) Log::write("line " + std::to_string(i));
    ASSERT_EQ(Log::lines().size(), Log::kKeepAfterDrop);
    EXPECT_EQ(Log::lines().back(), "line " + std::to_string(written - 1));
    auto unread = Log::take();
    ASSERT_EQ(unread.size(), Log::kKeepAfterDrop) << "the oldest unread lines went too";
    EXPECT_EQ(unread.front(), "line " + std::to_string(written - Log::kKeepAfterDrop));
    Log::clear();
    Log::set_echo(true);
}
