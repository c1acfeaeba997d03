/*
 * Checks which folder default_data_dir picks for each mix of XDG_DATA_HOME and HOME, and whether
 * the pick is logged. Each row sets both variables through ScopedEnv, empties the log, asks for
 * the folder and counts the lines that came out; the destructors restore the environment before
 * the next row.
 */
#include "engine/core/Log.h"
#include "engine/prefs/DataDir.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace {

// Sets or unsets an environment variable for the life of the object, then puts it back.
class ScopedEnv {
public:
    ScopedEnv(const char* name, std::optional<std::string> value) : name_(name) {
        // Copied out before the change below, because setenv may invalidate the pointer getenv
        // returned. An unset variable leaves old_ empty, which the destructor turns back into
        // unset.
        if (const char* old = std::getenv(name)) old_ = old;
        if (value) ::setenv(name, value->c_str(), 1);
        else ::unsetenv(name);
    }
    ~ScopedEnv() {
        if (old_) ::setenv(name_, old_->c_str(), 1);
        else ::unsetenv(name_);
    }

private:
    // Only the pointer is kept, so the name must outlive the object, as a string literal does.
    const char* name_;
    std::optional<std::string> old_;
};

struct Case {
    std::optional<std::string> xdg, home;
    std::string expected;
    bool logs;
};

TEST(DataDir, FollowsXdgThenHomeThenTheCurrentFolder) {
    const Case cases[] = {
        {"/x/data", "/home/ali", "/x/data/boomyard", false},
        {std::nullopt, "/home/ali", "/home/ali/.local/share/boomyard", false},
        {"", "/home/ali", "/home/ali/.local/share/boomyard", false},
        {"relative/data", "/home/ali", "/home/ali/.local/share/boomyard", false}, // relative XDG paths are ignored
        {std::nullopt, std::nullopt, "./boomyard-data", true},
        {std::nullopt, "", "./boomyard-data", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected + " from XDG_DATA_HOME=" + c.xdg.value_or("(unset)") + " HOME=" + c.home.value_or("(unset)"));
        const ScopedEnv xdg("XDG_DATA_HOME", c.xdg), home("HOME", c.home);
        engine::Log::take();
        EXPECT_EQ(engine::default_data_dir(), c.expected);
        EXPECT_EQ(engine::Log::take().size(), c.logs ? 1u : 0u);
    }
}

} // namespace
