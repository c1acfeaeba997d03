#pragma once
// A behaviour attached to a scene object. The engine calls its hooks in the frame order of the
// engine model: start once before the first update, then fixed_update per physics step, update
// per frame, late_update after routines; collision and trigger callbacks after each step.
#include <cstdint>
#include <cstddef>
#include <new>
#include <string>
#include <string_view>

#include "engine/core/FreeBlocks.h"
#include "engine/core/Handle.h"
#include "engine/core/Message.h"
#include "engine/core/Routine.h"

namespace engine {

class SceneObject;
class Node;
class Scene;
class Engine;
struct Time;
class Input;
class Prefs;
class Collider;
struct Collision;

class Component : public Tracked {
public:
    Component() = default;
    virtual ~Component() = default;

    /// Components live in kept blocks (FreeBlocks.h), so one added in play takes no heap.
    static void* operator new(std::size_t bytes) { return free_blocks::take(bytes); }
    static void operator delete(void* block, std::size_t bytes) noexcept { free_blocks::give(block, bytes); }
    static void* operator new(std::size_t bytes, std::align_val_t a) { return ::operator new(bytes, a); }
    static void operator delete(void* block, std::align_val_t a) noexcept { ::operator delete(block, a); }

    bool enabled() const { return enabled_; }
    void set_enabled(bool on);
    /// Enabled and on an active object.
    bool active_and_enabled() const;
    bool pending_destroy() const { return pending_destroy_; }

    SceneObject& object() const { return *object_; }
    Node& node() const;
    Scene& scene() const;
    Engine& engine() const;
    const Time& time() const;
    Input& input() const;
    Prefs& prefs() const;

    /// Runs `routine` under `name` until it ends, is stopped by name, or this component dies.
    void start_routine(std::string_view name, Routine routine);
    /// Stops every routine of this component started under `name`.
    void stop_routines(std::string_view name);
    void stop_all_routines();

    // Hooks
    virtual void on_create() {}   ///< once, after the scene's fields and references are set
    virtual void on_enable() {}   ///< when it becomes enabled on an active object
    virtual void on_disable() {}  ///< when it stops being so (also before destroy)
    virtual void start() {}
    // A tick a type does not override notes so the first time it runs, and the scene stops
    // calling it on this component.
    virtual void update() { skips_ |= kSkipsUpdate; }
    virtual void fixed_update() { skips_ |= kSkipsFixedUpdate; }
    virtual void late_update() { skips_ |= kSkipsLateUpdate; }
    /// Every frame while the engine is paused, in place of the other ticks (pause menus).
    virtual void paused_update() { skips_ |= kSkipsPausedUpdate; }
    virtual void on_trigger_enter(Collider&) {}
    virtual void on_trigger_exit(Collider&) {}
    virtual void on_collision_enter(Collision&) {}
    virtual void on_destroy() {}
    /// Named engine message; return true when handled.
    virtual bool on_message(std::string_view /*name*/, const MessageArg& /*arg*/) { return false; }

private:
    friend class SceneObject;
    friend class Scene;
    enum : std::uint8_t { kSkipsUpdate = 1, kSkipsFixedUpdate = 2, kSkipsLateUpdate = 4, kSkipsPausedUpdate = 8 };
    static constexpr std::uint8_t kAllTicks = 15;
    /// The ticks the scene calls now: none before start, while not live or once marked for destroy.
    std::uint8_t ticks() const {
        return started_ && live_ && !pending_destroy_ ? static_cast<std::uint8_t>(kAllTicks & ~skips_) : 0;
    }
    SceneObject* object_ = nullptr;
    std::size_t scene_slot_ = 0; // index in the scene's component list
    bool enabled_ = true;
    bool started_ = false;
    bool created_ = false;
    bool live_ = false; // on_enable seen without matching on_disable
    bool pending_destroy_ = false;
    std::uint8_t skips_ = 0; // ticks found empty (kSkips...)
};

} // namespace engine
