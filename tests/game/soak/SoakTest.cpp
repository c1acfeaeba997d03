// Random input in every scene of content/scenes (found, so a new scene is covered): a short soak
// of each through the scenario runner, as a player's hands would give it. A failure prints the
// seed and frame; `load NAME` then `soak FRAMES SEED` in a script replays it.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <sstream>

#include "common/Harness.h"
#include "engine/app/ScenarioRunner.h"
#include "engine/scene/ContentDir.h"

namespace {

namespace fs = std::filesystem;

constexpr int kFrames = 600; // ten seconds of play
constexpr int kSeed = 17;

std::vector<std::string> scenes() {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(engine::default_content_dir() / "scenes"))
        if (entry.path().extension() == ".json") names.push_back(entry.path().stem().string());
    std::sort(names.begin(), names.end());
    return names;
}

class Soak : public testing::TestWithParam<std::string> {};

TEST_P(Soak, RandomInputKeepsEveryBodySane) {
    testing_support::Harness h;
    h.register_game();
    std::ostringstream out, err;
    engine::ScenarioRunner runner(h.engine(), 1.0f / 60.0f, out);
    const std::string script = "load " + GetParam() + "\nsoak " + std::to_string(kFrames) + " " + std::to_string(kSeed) + "\n";
    EXPECT_EQ(runner.run(script, GetParam(), err), 0) << err.str();
}

INSTANTIATE_TEST_SUITE_P(Scenes, Soak, testing::ValuesIn(scenes()),
                         [](const testing::TestParamInfo<std::string>& i) {
                             std::string name = i.param;
                             for (char& c : name) if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             return name;
                         });

} // namespace
