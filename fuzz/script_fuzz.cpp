// Fuzz target: the scenario script parser and its commands, on a small scene of engine parts and
// one component with operations of every argument kind. A script runs or stops at its first bad
// line with "FILE:LINE: reason"; nothing may crash, hang or leak. Steps are kept short (a long
// `step` is a valid script that only takes time).
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

#include "engine/app/ScenarioRunner.h"
#include "engine/app/ScriptWords.h"
#include "engine/core/Log.h"
#include "engine/physics/RegisterPhysics.h"
#include "engine/runtime/SceneLoader.h"
#include "engine/scene/Registry.h"
#include "engine/ui/RegisterUi.h"

namespace {

namespace fs = std::filesystem;

constexpr long kMostFrames = 200;

/// One operation of each argument kind, a field of each common kind.
struct Gadget : engine::Component {
    int count = 0;
    float level = 0.0f;
    std::string label;
    bool on = false;
    void bump(int n) { count += n; }
    void set_level(float v) { level = v; }
    void name(std::string text) { label = std::move(text); }
    void toggle(bool v) { on = v; }
    void reset() { count = 0; }
    static void describe(engine::TypeBuilder<Gadget>& t) {
        t.field("count", &Gadget::count).field("level", &Gadget::level).field("label", &Gadget::label);
        t.field("on", &Gadget::on);
        t.op("bump", &Gadget::bump).op("set_level", &Gadget::set_level).op("name", &Gadget::name);
        t.op("toggle", &Gadget::toggle).op("reset", &Gadget::reset);
    }
};

constexpr const char* kScene = R"({"objects": [
  {"name": "Ground", "position": [0, -0.5, 0], "collider": {"type": "box", "size": [20, 1, 20]}},
  {"name": "Crate", "position": [0, 2, 0], "collider": {"type": "box", "size": [1, 1, 1]},
   "rigidbody": {"mass": 10}, "components": [{"type": "Gadget"}],
   "children": [{"name": "Lid", "position": [0, 0.5, 0]}]}]})";

const fs::path& content_dir() {
    static const fs::path dir = [] {
        std::string pattern = (fs::temp_directory_path() / "boomyard-fuzz-XXXXXX").string();
        fs::path made = ::mkdtemp(pattern.data());
        fs::create_directories(made / "scenes");
        std::ofstream(made / "scenes" / "gadget.json") << kScene;
        return made;
    }();
    return dir;
}

engine::Engine& fresh_engine(std::unique_ptr<engine::Engine>& keep) {
    engine::Log::set_echo(false);
    engine::Log::clear();
    keep = std::make_unique<engine::Engine>();
    engine::register_physics(*keep);
    engine::register_ui(*keep);
    keep->registry().add<Gadget>("Gadget");
    keep->set_scene_factory(engine::content_scene_factory(engine::ContentDir(content_dir())));
    return *keep;
}

/// True when some `step` asks for more than kMostFrames in all.
bool too_long(std::string_view script) {
    long frames = 0;
    std::vector<std::string> words;
    std::string error;
    while (!script.empty()) {
        const std::size_t end = script.find('\n');
        const std::string_view line = script.substr(0, end);
        script = end == std::string_view::npos ? std::string_view{} : script.substr(end + 1);
        if (!engine::split_script_line(line, words, error) || words.size() < 2 || words[0] != "step") continue;
        long n = 0;
        std::from_chars(words[1].data(), words[1].data() + words[1].size(), n);
        frames += std::max(n, 0L);
        if (frames > kMostFrames) return true;
    }
    return false;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string script(reinterpret_cast<const char*>(data), size);
    if (too_long(script)) return 0;
    std::unique_ptr<engine::Engine> keep;
    engine::Engine& e = fresh_engine(keep);
    if (!e.load_scene_now("gadget")) std::abort();
    std::ostringstream out, err;
    engine::ScenarioRunner runner(e, 1.0f / 60.0f, out);
    const int code = runner.run(script, "fuzz", err);
    const std::string said = err.str();
    if (code != 0 && (said.rfind("fuzz:", 0) != 0 || said.find('\n') != said.size() - 1)) std::abort();
    return 0;
}
