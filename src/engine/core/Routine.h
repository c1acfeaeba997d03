#pragma once
// Routines: C++20 coroutines that wait for engine time or frames.
//   Routine blink() { for (;;) { lamp = !lamp; co_await wait_seconds(0.35); } }
//   start_routine("TurnIndicatorIE", blink());
#include <coroutine>
#include <cstddef>
#include <exception>
#include <utility>

#include "engine/core/FreeBlocks.h"

namespace engine {

class RoutineScheduler;

enum class WaitKind { None, Seconds, Frame, EndOfFrame };

class Routine {
public:
    struct promise_type {
        RoutineScheduler* scheduler = nullptr;
        WaitKind wait = WaitKind::None;
        double deadline = 0.0;          ///< engine time to resume at (Seconds)
        unsigned long long frame = 0;   ///< frame in which it suspended
        unsigned pass = 0;              ///< scheduler pass in which it suspended

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
        static void* operator new(std::size_t bytes) { return free_blocks::take(bytes); }
        static void operator delete(void* frame, std::size_t bytes) noexcept { free_blocks::give(frame, bytes); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : h_(h) {}
    Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) { reset(); h_ = std::exchange(o.h_, {}); }
        return *this;
    }
    ~Routine() { reset(); }
    Handle release() { return std::exchange(h_, {}); }

private:
    void reset() { if (h_) h_.destroy(); h_ = {}; }
    Handle h_;
};

struct WaitAwaiter {
    WaitKind kind;
    double seconds = 0.0;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) noexcept;
    void await_resume() const noexcept {}
};

/// Resumes in the first frame whose engine time has reached now + seconds.
inline WaitAwaiter wait_seconds(double seconds) { return {WaitKind::Seconds, seconds}; }
/// Resumes in the next frame, after the updates.
inline WaitAwaiter wait_frame() { return {WaitKind::Frame}; }
/// Resumes at the end of this frame, after rendering.
inline WaitAwaiter wait_end_of_frame() { return {WaitKind::EndOfFrame}; }

} // namespace engine
