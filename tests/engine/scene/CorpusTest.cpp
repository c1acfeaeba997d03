// Every file of the shared JSON test corpus, given as a scene and as a prefab, loads or is
// refused with an error that names the file; nothing crashes or hangs.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "SceneTestSupport.h"
#include "engine/prefs/Utf8.h"

namespace scene_test {
namespace {

namespace fs = std::filesystem;

std::vector<fs::path> corpus_files() {
    const char* shared = std::getenv("BOOMYARD_SHARED");
    fs::path dir = fs::path(shared ? shared : "../shared") / "corpus" / "json-parsing";
    std::vector<fs::path> files;
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) return files;
    for (const auto& entry : fs::directory_iterator(dir))
        if (entry.path().extension() == ".json") files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

/// Files the JSON grammar rejects ("n_") must be refused; the others may load or be refused.
bool must_refuse(const fs::path& file) { return file.filename().string().rfind("n_", 0) == 0; }

TEST(SceneCorpus, EveryFileAsASceneLoadsOrIsRefused) {
    auto files = corpus_files();
    if (files.empty()) GTEST_SKIP() << "the shared JSON corpus is not there (BOOMYARD_SHARED)";
    for (const fs::path& file : files) {
        SceneHarness h;
        std::string error;
        auto scene = load_scene_file(h.engine(), fixtures(), file, error);
        EXPECT_NE(scene != nullptr, !error.empty()) << file;
        EXPECT_EQ(repair_utf8(error), error) << "errors are valid UTF-8: " << file;
        if (!scene) {
            EXPECT_EQ(error.rfind(file.string() + ": ", 0), 0u) << error;
        }
        if (must_refuse(file)) {
            EXPECT_EQ(scene, nullptr) << file;
        }
    }
}

TEST(SceneCorpus, EveryFileAsAPrefabLoadsOrIsRefused) {
    auto files = corpus_files();
    if (files.empty()) GTEST_SKIP() << "the shared JSON corpus is not there (BOOMYARD_SHARED)";
    SceneHarness h;
    fs::create_directories(h.temp_dir() / "prefabs");
    const ContentDir content(h.temp_dir());
    for (const fs::path& file : files) {
        fs::copy_file(file, h.temp_dir() / "prefabs" / "p.json", fs::copy_options::overwrite_existing);
        std::string error;
        auto scene = load_scene_text(h.engine(), content, R"({"objects": [{"prefab": "p"}]})", error);
        EXPECT_NE(scene != nullptr, !error.empty()) << file;
        if (!scene) {
            EXPECT_NE(error.find("p.json"), std::string::npos) << error;
        }
        if (must_refuse(file)) {
            EXPECT_EQ(scene, nullptr) << file;
        }
    }
}

} // namespace
} // namespace scene_test
