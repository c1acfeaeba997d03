#pragma once
// The engine: clocks, input, preferences, the component registry, the current scene and the
// frame loop. One per process in the game; tests make as many as they like.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Scene.h"
#include "engine/core/SceneHost.h"
#include "engine/core/Time.h"
#include "engine/runtime/FrameStats.h"

namespace engine {

class Input;
class Prefs;
class Registry;

class Engine final : public SceneHost {
public:
    /// Builds a scene by name; returns nullptr and fills `error` when it cannot.
    using SceneFactory = std::function<std::unique_ptr<Scene>(Engine&, const std::string& name, std::string& error)>;
    using ServiceFactory = std::function<std::unique_ptr<SceneService>(Scene&)>;

    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    Engine& engine() override { return *this; }
    const Time& time() const override { return time_; }
    Input& input() override { return *input_; }
    Registry& registry() { return *registry_; }
    Prefs& prefs() override { return *prefs_; }
    /// Replaces the preferences store (the app opens the real file; tests use a temp folder).
    void set_prefs(std::unique_ptr<Prefs> prefs);
    /// The player's key bindings ("Type.field" -> key name); every scene takes them as it comes in.
    Prefs& controls() { return *controls_; }
    void set_controls(std::unique_ptr<Prefs> controls);

    Scene* scene() { return scene_.get(); }
    void set_scene_factory(SceneFactory f) { scene_factory_ = std::move(f); }
    /// Loads a scene now (start-up, tests). Logs and returns false when it cannot be built; the
    /// current scene then stays.
    bool load_scene_now(const std::string& name);
    /// As load_scene_now, but a failure is only told by last_load_error() (callers that report
    /// it themselves, such as the scenario runner).
    bool try_load_scene_now(const std::string& name);
    /// Loads a scene at the start of the next frame, after the current frame ends.
    void load_scene(const std::string& name) { pending_load_ = name; }
    const std::string& pending_load() const { return pending_load_; }
    /// Makes `scene` current now, replacing (and destroying) the old one.
    void set_scene(std::unique_ptr<Scene> scene);

    void add_service_factory(ServiceFactory f) { service_factories_.push_back(std::move(f)); }
    void install_services(Scene& scene) override;

    /// Runs one frame of `frame_time` seconds (clamped to Time::kMaxFrameTime).
    void frame(float frame_time);
    /// CPU time of the last frame's stages (frame is left 0: the app knows the wall time).
    const StageTimes& last_stage_times() const { return stage_times_; }
    /// Called between late updates and end-of-frame routines (the window draws here).
    std::function<void()> render_hook;
    /// Called right after the new scene is in place (the app applies per-scene settings).
    std::function<void(Scene&)> scene_loaded_hook;

    /// Pauses or resumes the game. A paused frame latches input, lets the UI take it and runs
    /// only paused_update(): the scene's clocks, physics, routines and sound stand still, and
    /// nothing else ticks. A scene load ends the pause.
    void set_paused(bool paused) { paused_ = paused; }
    bool paused() const { return paused_; }
    /// Developer switch (--developer): the game's debug keys work only while it is on.
    bool developer_mode() const { return developer_mode_; }
    void set_developer_mode(bool on) { developer_mode_ = on; }

    void quit() { quit_requested_ = true; }
    bool quit_requested() const { return quit_requested_; }
    /// True while a scene is being built by load_scene_now: its components wait to be created.
    bool holding_creates() const override { return holding_creates_; }
    /// Last error of a scene load (for the runner's exit code).
    const std::string& last_load_error() const { return last_load_error_; }

private:
    void run_fixed_steps(float frame_time);
    void paused_frame(Scene& scene);

    Time time_;
    StageTimes stage_times_;
    double accumulator_ = 0.0;
    std::unique_ptr<Input> input_;
    std::unique_ptr<Registry> registry_;
    std::unique_ptr<Prefs> prefs_;
    std::unique_ptr<Prefs> controls_;
    std::unique_ptr<Scene> scene_;
    SceneFactory scene_factory_;
    std::vector<ServiceFactory> service_factories_;
    std::string pending_load_;
    std::string last_load_error_;
    bool quit_requested_ = false;
    bool developer_mode_ = false;
    bool holding_creates_ = false;
    bool paused_ = false;
};

} // namespace engine
