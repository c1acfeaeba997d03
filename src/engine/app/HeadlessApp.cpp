/*
 * Runs the engine without a window, from the first scene to the saved preferences. run_headless()
 * empties the log, has load_start_scene() put a scene in the engine, then calls run_frames(),
 * where one ScenarioRunner plays the script before stepping any further frames. The exit code
 * travels back up, and once the scene has loaded the preferences are saved even if the script
 * failed.
 */
#include "engine/app/HeadlessApp.h"

#include <chrono>
#include <fstream>
#include <ostream>
#include <sstream>

#include "engine/app/ScenarioRunner.h"
#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/runtime/SceneLoader.h"

namespace engine {
namespace {

/// Largest script read (bytes).
constexpr std::uintmax_t kMaxScriptBytes = 16u << 20;

bool read_script(const std::filesystem::path& file, std::string& text, std::ostream& err) {
    std::error_code ec;
    const auto size = std::filesystem::file_size(file, ec);
    std::ifstream in(file, std::ios::binary);
    std::ostringstream buffer;
    // An empty script is valid, but streaming an empty file buffer sets the fail bit, so the copy
    // is made and tested for sizes above 0 alone.
    if (ec || size > kMaxScriptBytes || !in || (size > 0 && !(buffer << in.rdbuf()))) {
        // On failure file_size() returns the largest value, so `size` by itself would call a
        // missing file too large; `ec` tells the two apart.
        err << file.string() << ": cannot read the script" << (size > kMaxScriptBytes && !ec ? " (too large)" : "") << "\n";
        return false;
    }
    text = buffer.str();
    return true;
}

/// --benchmark: frames at the fixed frame time, as fast as they go, for that many seconds.
void run_benchmark(Engine& engine, ScenarioRunner& runner, double seconds, std::ostream& out) {
    using Clock = std::chrono::steady_clock;
    FrameStats frames;
    for (auto last = Clock::now(); frames.seconds() < seconds && !engine.quit_requested();) {
        runner.step(1);
        const auto now = Clock::now();
        StageTimes t = engine.last_stage_times();
        // exchange() returns the previous time and stores `now`, so the intervals join without a
        // gap.
        t.frame = std::chrono::duration<double>(now - std::exchange(last, now)).count();
        frames.add(t, 0);
    }
    out << "benchmark: " << frames.frames() << " frames in " << frames.seconds() << " s: " << frames.summary() << "\n";
}

int run_frames(Engine& engine, const AppOptions& options, std::ostream& out, std::ostream& err) {
    ScenarioRunner runner(engine, options.fixed_dt, out);
    if (!options.script.empty()) {
        std::string script;
        if (!read_script(options.script, script, err)) return kExitBadInput;
        if (int code = runner.run(script, options.script.string(), err)) return code;
    }
    // A benchmark takes precedence over a frame count. The open-ended loop needs an empty script
    // path, so a script with neither option ends the run after its last line.
    if (options.benchmark > 0) run_benchmark(engine, runner, options.benchmark, out);
    else if (options.frames) runner.step(*options.frames);
    else if (options.script.empty())
        while (!engine.quit_requested()) runner.step(1);
    return 0;
}

} // namespace

bool load_start_scene(Engine& engine, const AppOptions& options, const std::string& start_scene) {
    if (options.scene_file.empty()) return engine.load_scene_now(options.scene.empty() ? start_scene : options.scene);
    std::string error;
    auto scene = load_scene_file(engine, ContentDir(options.content), options.scene_file, error);
    if (!scene) {
        Log::write("scene load failed: " + error);
        return false;
    }
    // A failed load has returned by now, so it leaves the engine's current scene in place.
    engine.set_scene(std::move(scene));
    return true;
}

int run_headless(Engine& engine, const AppOptions& options, const std::string& start_scene, std::ostream& out,
                 std::ostream& err) {
    Log::take(); // the script's first `log` shows what this run wrote
    if (!load_start_scene(engine, options, start_scene)) return kExitBadInput;
    const int code = run_frames(engine, options, out, err);
    const bool saved = engine.prefs().save();
    // A script's failure code outranks a failed save.
    return code != 0 ? code : saved ? 0 : 1;
}

} // namespace engine
