/*
 * Builds an engine around a fresh temporary folder, then loads scenes into it and drives it frame
 * by frame with simulated keys and pointer events. The constructor registers nothing of the game,
 * so register_game() has to run before a scene that uses the game's components is loaded. The
 * three loaders clear the stored error, ask the engine's scene loader for a scene and make it
 * current if they got one. The pointer helpers find an object by path and pass its position to the
 * scene's UI canvas, so they need a loaded scene with that service.
 */
#include "common/Harness.h"

#include <random>

#include <gtest/gtest.h>

#include "engine/audio/RegisterAudio.h"
#include "engine/core/Scene.h"
#include "engine/prefs/Prefs.h"
#include "engine/runtime/GameConfig.h"
#include "engine/runtime/SceneLoader.h"
#include "engine/ui/UiCanvas.h"
#include "register_all.h"

namespace testing_support {

Harness::Harness() {
    std::random_device rd;
    // Two random numbers in the name keep tests that run side by side out of one another's
    // folders.
    temp_ = std::filesystem::temp_directory_path() / ("boomyard-test-" + std::to_string(rd()) + std::to_string(rd()));
    std::filesystem::create_directories(temp_);
    engine_.set_prefs(std::make_unique<engine::Prefs>(engine::Prefs::open(temp_)));
}

Harness::~Harness() {
    // The error_code form reports a failed removal instead of throwing; an exception leaving a
    // destructor would end the whole test program.
    std::error_code ec;
    std::filesystem::remove_all(temp_, ec);
}

// In the order the game's main sets them up: a scene's services are made in the order they were
// registered, and the player's settings apply to the sound service made before them.
void Harness::register_game() {
    const engine::ContentDir content(engine::default_content_dir());
    engine::register_audio(engine_, {.mute = false, .headless = true, .wav_path = ""});
    engine::register_config(engine_, content);
    register_all(engine_);
    engine_.set_scene_factory(engine::content_scene_factory(content));
}

namespace {
// Hands ownership of a loaded scene to the engine. Null means the load failed, and the scene that
// was current before stays current.
bool take(engine::Engine& e, std::unique_ptr<engine::Scene> scene) {
    if (!scene) return false;
    e.set_scene(std::move(scene));
    return true;
}
} // namespace

bool Harness::load_text(std::string_view json) {
    load_error_.clear();
    engine::ContentDir content(engine::default_content_dir());
    return take(engine_, engine::load_scene_text(engine_, content, json, load_error_));
}

bool Harness::load_file(const std::filesystem::path& file) {
    load_error_.clear();
    engine::ContentDir content(engine::default_content_dir());
    return take(engine_, engine::load_scene_file(engine_, content, file, load_error_));
}

bool Harness::load(const std::string& name) {
    load_error_.clear();
    engine::ContentDir content(engine::default_content_dir());
    return take(engine_, engine::load_scene_by_name(engine_, content, name, load_error_));
}

void Harness::step(int n) {
    for (int i = 0; i < n; ++i) engine_.frame(frame_time_);
}

void Harness::tap(engine::KeyCode k) {
    hold(k);
    // The key has to stay down through a whole frame, or no update would see it held.
    step();
    release(k);
}

engine::SceneObject& Harness::object(const std::string& path) {
    engine::SceneObject* o = scene().find_any(path);
    EXPECT_NE(o, nullptr) << path;
    return *o;
}

void Harness::pointer_down(const std::string& path) {
    // The canvas works in two dimensions, so the z of the node's position is dropped here.
    engine::vec2 at(object(path).node().position());
    scene().service<engine::UiCanvas>()->pointer_down_canvas(engine::UiCanvas::kMousePointer, at);
}

void Harness::pointer_up(const std::string& path) {
    engine::vec2 at(object(path).node().position());
    scene().service<engine::UiCanvas>()->pointer_up_canvas(engine::UiCanvas::kMousePointer, at);
}

void Harness::click(const std::string& path) {
    pointer_down(path);
    pointer_up(path);
    step();
}

} // namespace testing_support
