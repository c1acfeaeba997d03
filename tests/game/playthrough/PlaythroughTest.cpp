// Plays every *.play script of this folder through the scenario runner, headless, with the game's
// content and everything registered. Each script loads its scene and checks the state after each
// step (ScriptChecks.h); a failed check names its line.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "ScriptChecks.h"
#include "common/Harness.h"
#include "engine/app/ScenarioRunner.h"
#include "engine/audio/RegisterAudio.h"
#include "engine/scene/ContentDir.h"
#include "engine/runtime/SceneLoader.h"
#include "register_all.h"

namespace {

namespace fs = std::filesystem;

const fs::path kScripts = fs::path(BOOMYARD_SOURCE_DIR) / "tests" / "game" / "playthrough";

std::string read(const fs::path& file) {
    std::ifstream in(file);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class Playthrough : public testing::TestWithParam<std::string> {};

TEST_P(Playthrough, RunsToTheEndWithEveryCheckPassing) {
    testing_support::Harness h;
    engine::register_audio(h.engine(), {.mute = true, .headless = true, .wav_path = ""});
    register_all(h.engine());
    h.engine().set_scene_factory(engine::content_scene_factory(engine::ContentDir(engine::default_content_dir())));
    std::ostringstream out, err;
    engine::ScenarioRunner runner(h.engine(), 1.0f / 60.0f, out);
    playthrough::add_checks(runner);
    const fs::path script = kScripts / GetParam();
    EXPECT_EQ(runner.run(read(script), script.string(), err), 0) << err.str() << out.str();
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
