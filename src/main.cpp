// Boomyard: parses the command line, sets up the engine and runs the game.
#include <iostream>

#include "engine/app/HeadlessApp.h"
#include "engine/app/Options.h"
#include "engine/audio/RegisterAudio.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/SceneLoader.h"
#include "register_all.h"

namespace {

/// The menu scene the game opens with.
constexpr const char* kStartScene = "giris";

} // namespace

int main(int argc, char** argv) {
    auto parsed = engine::parse_options(argc, argv, std::cout, std::cerr);
    if (const int* code = std::get_if<int>(&parsed)) return *code;
    const engine::AppOptions& options = std::get<engine::AppOptions>(parsed);

    engine::Engine engine;
    engine.set_prefs(std::make_unique<engine::Prefs>(engine::Prefs::open(options.data_dir)));
    // No window yet, so no sound card either: the mix still goes to --wav when asked.
    engine::register_audio(engine, {.mute = options.mute, .headless = true, .wav_path = options.wav.string()});
    register_all(engine);
    engine.set_scene_factory(engine::content_scene_factory(engine::ContentDir(options.content)));

    if (!options.headless) std::cerr << "boomyard: the window is not wired in yet; running headless\n";
    return engine::run_headless(engine, options, kStartScene, std::cout, std::cerr);
}
