#include "engine/runtime/Engine.h"

#include <algorithm>
#include <chrono>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/prefs/Prefs.h"
#include "engine/runtime/KeyRebinds.h"
#include "engine/scene/Registry.h"

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;
double seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

} // namespace

Engine::Engine()
    : input_(std::make_unique<Input>()), registry_(std::make_unique<Registry>()),
      prefs_(std::make_unique<Prefs>(Prefs::in_memory())), controls_(std::make_unique<Prefs>(Prefs::in_memory())) {}

Engine::~Engine() { scene_.reset(); }

void Engine::set_prefs(std::unique_ptr<Prefs> prefs) { prefs_ = std::move(prefs); }
void Engine::set_controls(std::unique_ptr<Prefs> controls) { controls_ = std::move(controls); }

void Engine::install_services(Scene& scene) {
    for (auto& f : service_factories_)
        if (auto s = f(scene)) scene.add_service(std::move(s));
}

void Engine::set_scene(std::unique_ptr<Scene> scene) {
    scene_.reset(); // the old scene dies completely before the new one runs
    scene_ = std::move(scene);
    accumulator_ = 0.0;
    if (scene_) apply_key_rebinds(*scene_, *registry_, *controls_);
    paused_ = false;
    if (scene_ && scene_loaded_hook) scene_loaded_hook(*scene_);
}

bool Engine::load_scene_now(const std::string& name) {
    if (try_load_scene_now(name)) return true;
    Log::write("scene load failed: " + last_load_error_);
    return false;
}

bool Engine::try_load_scene_now(const std::string& name) {
    last_load_error_.clear();
    if (!scene_factory_) {
        last_load_error_ = "no scene factory is set; cannot load \"" + name + "\"";
    } else {
        // The new scene is built beside the old one, so a scene that cannot load leaves the
        // player where they were instead of in an empty world.
        // Its components are created only once the old scene is gone, so hooks run in the
        // order a load promises: the old scene's destroys, then the new scene's creates.
        holding_creates_ = true;
        auto s = scene_factory_(*this, name, last_load_error_);
        holding_creates_ = false;
        if (s) {
            set_scene(std::move(s));
            scene_->run_creates();
            return true;
        }
    }
    return false;
}

void Engine::run_fixed_steps(float frame_time) {
    accumulator_ += frame_time;
    int steps = 0;
    // The tolerance lets 1/60 s frames add up to whole 0.02 s steps despite rounding.
    while (accumulator_ + 1e-9 >= time_.fixed_delta && steps < Time::kMaxStepsPerFrame) {
        time_.in_fixed_step = true;
        time_.delta = time_.fixed_delta;
        scene_->run_fixed_updates();
        for (auto& s : scene_->services()) s->on_fixed_step(time_.fixed_delta);
        time_.fixed_now += time_.fixed_delta;
        accumulator_ -= time_.fixed_delta;
        ++steps;
    }
    if (steps == Time::kMaxStepsPerFrame) accumulator_ = std::min(accumulator_, double(time_.fixed_delta));
    time_.in_fixed_step = false;
    time_.delta = time_.frame_delta;
}

void Engine::frame(float frame_time) {
    frame_time = std::clamp(frame_time, 0.0f, Time::kMaxFrameTime);
    if (!pending_load_.empty()) load_scene_now(std::exchange(pending_load_, {}));
    if (paused_) frame_time = 0.0f; // the scene's clocks stand still
    ++time_.frame;
    time_.delta = time_.frame_delta = frame_time;
    time_.now += frame_time;
    input_->latch(frame_time);
    if (!scene_) {
        if (render_hook) render_hook();
        return;
    }
    Scene& scene = *scene_;
    for (auto& s : scene.services()) s->on_input();
    if (paused_) return paused_frame(scene);
    const auto started = Clock::now();
    scene.run_starts();
    run_fixed_steps(frame_time);
    const auto stepped = Clock::now();
    scene.run_updates();
    scene.routines().resume_timed();
    scene.run_late_updates();
    for (auto& s : scene.services()) s->on_late_update();
    const auto updated = Clock::now();
    if (render_hook) render_hook();
    stage_times_ = {seconds(stepped - started), seconds(updated - stepped), seconds(Clock::now() - updated), 0.0};
    scene.routines().resume_end_of_frame();
    scene.flush_destroys();
    for (auto& s : scene.services()) s->on_frame_end();
}

// Only the pause menu ticks; the picture is still drawn, and the sound mixes nothing. What
// comes on screen while paused (the menu's panels) starts at once, so it can tick too.
void Engine::paused_frame(Scene& scene) {
    scene.run_starts();
    scene.run_paused_updates();
    if (render_hook) render_hook();
    scene.flush_destroys();
    for (auto& s : scene.services()) s->on_frame_end();
}

} // namespace engine
