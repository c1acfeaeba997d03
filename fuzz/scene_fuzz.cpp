// Fuzz target: the scene and prefab loader. The first byte picks the part: even, the input is a
// scene file; odd, it is a prefab file placed by a small scene. Either loads (and then runs a few
// frames) or is refused with one line; nothing may crash, hang or leak.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/physics/RegisterPhysics.h"
#include "engine/render/RegisterRender.h"
#include "engine/runtime/SceneLoader.h"
#include "engine/ui/RegisterUi.h"

namespace {

namespace fs = std::filesystem;

/// A content folder of our own for the prefab under test.
const fs::path& content_dir() {
    static const fs::path dir = [] {
        std::string pattern = (fs::temp_directory_path() / "boomyard-fuzz-XXXXXX").string();
        fs::path made = ::mkdtemp(pattern.data());
        fs::create_directories(made / "prefabs");
        fs::create_directories(made / "scenes");
        return made;
    }();
    return dir;
}

engine::Engine& engine_with_everything() {
    static engine::Engine* e = [] {
        engine::Log::set_echo(false);
        auto* made = new engine::Engine;
        engine::register_physics(*made);
        engine::register_render(*made);
        engine::register_ui(*made);
        return made;
    }();
    return *e;
}

constexpr const char* kPlacesThePrefab = R"({"objects": [{"name": "Placed", "prefab": "fuzz"}]})";

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    const bool prefab = data[0] & 1;
    if (prefab) std::ofstream(content_dir() / "prefabs" / "fuzz.json", std::ios::binary | std::ios::trunc) << text;
    engine::Engine& e = engine_with_everything();
    std::string error;
    auto scene = engine::load_scene_text(e, engine::ContentDir(content_dir()), prefab ? kPlacesThePrefab : text, error);
    if (!scene) {
        engine::Log::clear();
        if (error.empty() || error.find('\n') != std::string::npos) std::abort();
        return 0;
    }
    e.set_scene(std::move(scene));
    for (int i = 0; i < 3; ++i) e.frame(1.0f / 60.0f);
    e.set_scene(nullptr);
    engine::Log::clear();
    return 0;
}
