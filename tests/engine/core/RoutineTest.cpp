// Routines: waits in engine time, stopping by name, ending with their component.
#include <gtest/gtest.h>

#include "CoreTestSupport.h"
#include "engine/runtime/Engine.h"

namespace core_test {
namespace {

using namespace engine;

// Starts coroutines on components, steps the engine and checks when they run and when their frames
// are destroyed. Host counts the runs, while a guard object inside a coroutine reports through a
// flag whether its frame still exists. A routine runs up to its first wait as soon as it is
// started, and later steps resume it, so the expected counts include that first run.
struct Host : Component {
    int ticks = 0;
};

/// Sets a flag when the routine's frame is destroyed (the routine ended or was dropped).
struct Alive {
    bool* flag;
    explicit Alive(bool* f) : flag(f) { *flag = true; }
    ~Alive() { *flag = false; }
};

Routine wait_then_note(Host& host, double seconds, double* resumed_at) {
    co_await wait_seconds(seconds);
    *resumed_at = host.time().now;
}

Routine tick_forever(Host& host, bool* alive) {
    // The loop never ends by itself, so the flag clears only when the suspended frame is
    // destroyed, which runs the guard's destructor.
    Alive guard(alive);
    for (;;) {
        ++host.ticks;
        co_await wait_frame();
    }
}

TEST(Routines, WaitSecondsResumesInTheFirstFrameWhoseTimeHasPassedTheDeadline) {
    // Frame times that fit the wait differently: at 0.07 s, seven frames make 0.49 and fall short,
    // so the routine resumes in the eighth, at 0.56.
    for (float dt : {1.0f / 60.0f, 0.1f, 0.07f}) {
        testing_support::Harness h;
        h.set_frame_time(dt);
        auto& host = new_scene(h).create_object("H").add_component<Host>();
        h.step(3);
        const double deadline = h.engine().time().now + 0.5;
        double resumed_at = -1;
        host.start_routine("w", wait_then_note(host, 0.5, &resumed_at));
        double before = h.engine().time().now;
        // The -1 means not resumed yet; the frame limit keeps a routine that never wakes from
        // hanging the test.
        while (resumed_at < 0 && h.engine().time().frame < 1000) {
            before = h.engine().time().now;
            h.step();
        }
        EXPECT_GE(resumed_at, deadline - 1e-6) << dt;
        // before holds the time of the frame ahead of the resuming one, which must still be short
        // of the deadline. The small tolerance absorbs rounding in the summed frame times.
        EXPECT_LT(before, deadline - 1e-6) << dt << ": not a frame later than needed";
        EXPECT_EQ(resumed_at, h.engine().time().now);
    }
}

TEST(Routines, StoppingByNameStopsEveryRoutineOfThatNameOnlyOnThatComponent) {
    testing_support::Harness h;
    Scene& s = new_scene(h);
    auto& a = s.create_object("A").add_component<Host>();
    auto& b = s.create_object("B").add_component<Host>();
    bool alive[4];
    a.start_routine("blink", tick_forever(a, &alive[0]));
    a.start_routine("blink", tick_forever(a, &alive[1]));
    a.start_routine("count", tick_forever(a, &alive[2]));
    b.start_routine("blink", tick_forever(b, &alive[3]));
    h.step();
    // Three routines with two runs each make 6.
    EXPECT_EQ(a.ticks, 6) << "each ran at start and once after the frame";
    a.stop_routines("blink");
    EXPECT_FALSE(alive[0] || alive[1]);
    EXPECT_TRUE(alive[2] && alive[3]);
    h.step();
    // Only "count" still runs on a, adding 1 to the 6; b's own "blink" has run at its start and in
    // two steps.
    EXPECT_EQ(a.ticks, 7);
    EXPECT_EQ(b.ticks, 3);
}

TEST(Routines, EndWhenTheirComponentOrObjectIsDestroyed) {
    testing_support::Harness h;
    Scene& s = new_scene(h);
    SceneObject& o = s.create_object("A");
    auto& host = o.add_component<Host>();
    auto& other = s.create_object("B").add_component<Host>();
    bool host_alive = false, other_alive = false;
    host.start_routine("t", tick_forever(host, &host_alive));
    other.start_routine("t", tick_forever(other, &other_alive));
    s.destroy(host);
    EXPECT_TRUE(host_alive) << "a destroy waits for the end of the frame";
    h.step();
    EXPECT_FALSE(host_alive);
    s.destroy(other.object());
    h.step();
    EXPECT_FALSE(other_alive);
    EXPECT_EQ(s.routines().count(), 0u);
}

Routine stop_myself(Host& host, bool* alive) {
    Alive guard(alive);
    for (;;) {
        ++host.ticks;
        // A coroutine's frame must not be destroyed while its body is running, so the stop can
        // take effect only once the routine has suspended.
        if (host.ticks == 2) host.stop_routines("self"); // stops the routine that is running now
        co_await wait_frame();
    }
}

TEST(Routines, ARoutineMayStopItself) {
    testing_support::Harness h;
    auto& host = new_scene(h).create_object("A").add_component<Host>();
    bool alive = false;
    host.start_routine("self", stop_myself(host, &alive));
    h.step(3);
    // One tick at the start and one in the first step; the other two steps add none.
    EXPECT_EQ(host.ticks, 2) << "it runs to its next wait, then never again";
    EXPECT_FALSE(alive);
}

} // namespace
} // namespace core_test
