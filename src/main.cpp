// Boomyard: parses the command line, sets up the engine and runs the game, in a window or
// headless.
#include <iostream>

#include "engine/app/HeadlessApp.h"
#include "engine/app/Options.h"
#include "engine/audio/RegisterAudio.h"
#include "engine/prefs/DataDir.h"
#include "engine/prefs/Prefs.h"
#include "engine/runtime/GameConfig.h"
#include "engine/runtime/SceneLoader.h"
#include "game/controls/PlayerKeys.h"
#include "game/progress/LevelSelect.h"
#include "game/progress/PrefKeys.h"
#include "kits/driving/PlayerSettings.h"
#include "register_all.h"
#ifdef BOOMYARD_HAS_WINDOW
#include "engine/app/sdl/DriverWarmUp.h"
#include "engine/app/sdl/WindowHeap.h"
#include "engine/app/sdl/WindowApp.h"
#endif

namespace {

/// The scene the game opens with: the entry menu.
constexpr const char* kStartScene = "giris";

/// The player's key bindings: in the config folder, or in the data folder that --data-dir names
/// (so a test run never touches the player's own).
std::filesystem::path controls_file(const engine::AppOptions& options) {
    const bool own_folder = options.data_dir != engine::default_data_dir();
    return (own_folder ? options.data_dir : engine::default_config_dir()) / "controls.json";
}

/// The scene to open: with --level N the game scene on level N (the level it shows is the saved
/// "TruckLevelID", as when the level selection picks one), otherwise kStartScene.
std::string start_scene(engine::Engine& engine, const engine::AppOptions& options) {
    if (!options.level) return kStartScene;
    game::progress::keys::TruckLevelID.write(engine.prefs(), *options.level);
    return game::progress::LevelSelect::kGameScene;
}

void set_up(engine::Engine& engine, const engine::AppOptions& options, bool headless) {
    engine.set_prefs(std::make_unique<engine::Prefs>(engine::Prefs::open(options.data_dir)));
    const auto config = engine::register_config(engine, engine::ContentDir(options.content));
    game::controls::open_player_keys(engine, controls_file(options), *config);
    engine.set_developer_mode(options.developer);
    engine::register_audio(engine, {.mute = options.mute, .headless = headless, .wav_path = options.wav.string()});
    register_all(engine);
    engine.set_scene_factory(engine::content_scene_factory(engine::ContentDir(options.content)));
}

#ifdef BOOMYARD_HAS_WINDOW
int run_windowed(engine::Engine& engine, const engine::AppOptions& options) {
    if (!options.script.empty()) {
        std::cerr << "boomyard: --script runs headless only; add --headless\n";
        return engine::kExitBadInput;
    }
    if (!engine::load_start_scene(engine, options, start_scene(engine, options))) return engine::kExitBadInput;
    engine::WindowOptions w;
    // The command line's display mode, else the player's choice from the settings menu.
    w.fullscreen = options.display == engine::DisplayMode::Default
                       ? kits::driving::stored_fullscreen(engine.prefs()).value_or(false)
                       : options.display == engine::DisplayMode::Fullscreen;
    if (options.size) {
        w.width = options.size->width;
        w.height = options.size->height;
    }
    w.quality = options.quality;
    w.frames = options.frames.value_or(0);
    w.screenshot = options.screenshot;
    w.benchmark_seconds = options.benchmark;
    w.data_dir = options.data_dir;
    w.save_prefs = [&engine] { engine.prefs().save(); };
    w.pause_on_focus_loss = [&engine] { return kits::driving::stored_pause_when_away(engine.prefs()); };
    int code = engine::run_window(engine, w);
    engine.prefs().save();
    return code;
}
#endif

} // namespace

int main(int argc, char** argv) {
    auto parsed = engine::parse_options(argc, argv, std::cout, std::cerr);
    if (const int* code = std::get_if<int>(&parsed)) return *code;
    const engine::AppOptions& options = std::get<engine::AppOptions>(parsed);

#ifdef BOOMYARD_HAS_WINDOW
    const bool headless = options.headless;
    if (!headless) engine::keep_window_heap_small();
#else
    const bool headless = true;
    if (!options.headless) std::cerr << "boomyard: built without a window; running headless\n";
#endif
    engine::Engine engine;
    set_up(engine, options, headless);
#ifdef BOOMYARD_HAS_WINDOW
    if (!headless) {
        const engine::DriverWarmUp driver; // the GL driver loads while the first scene does
        return run_windowed(engine, options);
    }
#endif
    return engine::run_headless(engine, options, start_scene(engine, options), std::cout, std::cerr);
}
