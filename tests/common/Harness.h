#pragma once
// A small harness for tests shaped like play: an engine with a temporary preferences folder and
// every component registered, a scene from a file or inline JSON, frames, keys, axes, operations.
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/runtime/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"

namespace testing_support {

class Harness {
public:
    Harness();
    ~Harness();

    engine::Engine& engine() { return engine_; }
    engine::Scene& scene() { return *engine_.scene(); }
    engine::Input& input() { return engine_.input(); }
    /// Temporary folder for this test's preferences and files; removed afterwards.
    const std::filesystem::path& temp_dir() const { return temp_; }

    /// Registers every component of the game, with silent sound that still keeps what would be
    /// heard, the game's configuration (controls, ad units, store links) and the content folder's
    /// scenes for loads by name (Retry, a menu's scene).
    void register_game();

    /// Makes the scene described by inline JSON current; false (with the error in
    /// load_error()) when it cannot load. Prefabs come from the game's content folder.
    bool load_text(std::string_view json);
    /// The same for a scene file anywhere on disk.
    bool load_file(const std::filesystem::path& file);
    /// A scene of the game's content folder by name.
    bool load(const std::string& name);
    const std::string& load_error() const { return load_error_; }

    /// Runs n frames of the fixed frame time (1/60 s unless changed).
    void step(int n = 1);
    void set_frame_time(float dt) { frame_time_ = dt; }
    void hold(engine::KeyCode k) { input().set_key(k, true); }
    void release(engine::KeyCode k) { input().set_key(k, false); }
    /// Down now, up again after the next frame.
    void tap(engine::KeyCode k);

    /// The object at `path` in the scene, active or not; a failed expectation when there is none.
    engine::SceneObject& object(const std::string& path);
    /// The mouse goes down (or up) on the UI canvas at the object's place.
    void pointer_down(const std::string& path);
    void pointer_up(const std::string& path);
    /// A mouse click there: down and up, then one frame.
    void click(const std::string& path);

private:
    engine::Engine engine_;
    std::filesystem::path temp_;
    float frame_time_ = 1.0f / 60.0f;
    std::string load_error_;
};

} // namespace testing_support
