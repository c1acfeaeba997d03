// Plays every *.play script of this folder through the scenario runner, headless, with the game's
// content and everything registered. Each script loads its scene and checks the state after each
// step (ScriptChecks.h); a failed check names its line. The state hash at the end must match the
// script's line in end_hashes.txt, so a change that alters the simulation shows in review.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "ScriptChecks.h"
#include "common/Harness.h"
#include "engine/app/ScenarioRunner.h"
#include "engine/app/StateHash.h"

namespace {

namespace fs = std::filesystem;

const fs::path kScripts = fs::path(BOOMYARD_SOURCE_DIR) / "tests" / "game" / "playthrough";

std::string read(const fs::path& file) {
    std::ifstream in(file);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// One line per script: its name and the state hash at its end (see the file's own comment).
const fs::path kHashes = kScripts / "end_hashes.txt";

std::string expected_hash_line(const std::string& script) {
    std::istringstream lines(read(kHashes));
    for (std::string line; std::getline(lines, line);)
        if (line.rfind(script + " ", 0) == 0) return line;
    return "(no line for " + script + ")";
}

class Playthrough : public testing::TestWithParam<std::string> {};

TEST_P(Playthrough, RunsToTheEndWithEveryCheckPassing) {
    testing_support::Harness h;
    h.register_game();
    std::ostringstream out, err;
    engine::ScenarioRunner runner(h.engine(), 1.0f / 60.0f, out);
    playthrough::add_checks(runner);
    const fs::path script = kScripts / GetParam();
    ASSERT_EQ(runner.run(read(script), script.string(), err), 0) << err.str() << out.str();
    const std::string line = GetParam() + " " + engine::hash_text(engine::state_hash(h.engine().scene(), h.engine().prefs()));
    EXPECT_EQ(expected_hash_line(GetParam()), line)
        << "the simulation changed: if that is meant, put this line in " << kHashes.string() << " and say why in the commit\n"
        << out.str();
}

std::vector<std::string> scripts() {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(kScripts))
        if (entry.path().extension() == ".play") names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

INSTANTIATE_TEST_SUITE_P(Scripts, Playthrough, testing::ValuesIn(scripts()),
                         [](const testing::TestParamInfo<std::string>& i) {
                             return fs::path(i.param).stem().string();
                         });

} // namespace
