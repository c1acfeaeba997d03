#pragma once
// Keeps a scene's running routines and resumes them at the right point of the frame.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Routine.h"

namespace engine {

class Component;
struct Time;

class RoutineScheduler {
public:
    explicit RoutineScheduler(const Time& time) : time_(time) { entries_.reserve(kRoom); }
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    void start(Component& owner, std::string_view name, Routine routine);
    void stop(const Component& owner, std::string_view name);
    void stop_all(const Component& owner);
    /// Resumes routines waiting on time or a frame (after the updates).
    void resume_timed();
    /// Resumes routines waiting for the end of the frame.
    void resume_end_of_frame();
    std::size_t count() const;

    const Time& time() const { return time_; }
    unsigned pass() const { return pass_; }

private:
    static constexpr std::size_t kRoom = 32; // routines at once before the list grows
    struct Entry {
        Component* owner;
        free_blocks::String name; // a long name takes a kept block, not the heap
        Routine::Handle handle;
        bool stopped = false;
    };
    void run(std::size_t index);
    void resume_where(WaitKind kind);
    void sweep();

    const Time& time_;
    std::vector<Entry> entries_;
    int running_ = 0;   // nesting depth of resumes in progress
    unsigned pass_ = 0; // counts resume passes, so a wait begun in a pass is not resumed by it
};

} // namespace engine
