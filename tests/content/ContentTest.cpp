// Every scene and every prefab of content/ loads without error with everything registered.
#include <gtest/gtest.h>

#include <filesystem>

#include "common/Harness.h"
#include "engine/runtime/SceneLoader.h"

namespace {

namespace fs = std::filesystem;

const fs::path kContent = fs::path(BOOMYARD_SOURCE_DIR) / "content";

// Lists the .json files below the folder, subfolders included, as names relative to it with
// forward slashes and no extension: scenes/a/b.json becomes "a/b", the form load_scene_by_name
// takes. A missing folder gives an empty list, which makes the tests skip.
std::vector<std::string> names_in(const char* folder) {
    std::vector<std::string> names;
    std::error_code ec;
    const fs::path dir = kContent / folder;
    if (!fs::is_directory(dir, ec)) return names;
    for (const auto& entry : fs::recursive_directory_iterator(dir))
        if (entry.path().extension() == ".json")
            names.push_back(fs::relative(entry.path(), dir).replace_extension().generic_string());
    // Directory iteration has no set order; sorting keeps the order of loads and failures the same
    // on each machine.
    std::sort(names.begin(), names.end());
    return names;
}

struct ContentHarness : testing_support::Harness {
    ContentHarness() {
        register_game();
    }
};

TEST(Content, EverySceneLoads) {
    auto scenes = names_in("scenes");
    if (scenes.empty()) GTEST_SKIP() << "content/scenes holds no scene yet";
    for (const std::string& name : scenes) {
        // A new engine for each name, so nothing left by one load can cause or hide a failure in
        // the next.
        ContentHarness h;
        std::string error;
        EXPECT_NE(engine::load_scene_by_name(h.engine(), engine::ContentDir(kContent), name, error), nullptr) << error;
    }
}

TEST(Content, EveryPrefabLoads) {
    auto prefabs = names_in("prefabs");
    if (prefabs.empty()) GTEST_SKIP() << "content/prefabs holds no prefab yet";
    for (const std::string& name : prefabs) {
        ContentHarness h;
        std::string error;
        // A prefab is loaded through a scene that holds it as its one object.
        const std::string scene = R"({"objects": [{"prefab": ")" + name + R"("}]})";
        EXPECT_NE(engine::load_scene_text(h.engine(), engine::ContentDir(kContent), scene, error, "prefab " + name),
                  nullptr)
            << error;
    }
}

} // namespace
