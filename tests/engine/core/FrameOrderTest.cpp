// The frame order of the engine model and when start runs.
#include <gtest/gtest.h>

#include "CoreTestSupport.h"

namespace core_test {
namespace {

using namespace engine;

Routine frame_waiter(Recorder& r) {
    for (;;) {
        co_await wait_frame();
        r.note("routine");
    }
}

Routine end_of_frame_waiter(Recorder& r) {
    for (;;) {
        co_await wait_end_of_frame();
        r.note("end routine");
    }
}

TEST(FrameOrder, EveryPhaseRunsInTheModelsOrder) {
    Events ev; // outlives the harness, whose scene still records while it dies
    testing_support::Harness h;
    h.engine().add_service_factory([&](Scene&) { return std::make_unique<ServiceRecorder>(ev); });
    h.engine().render_hook = [&] { ev.push_back("render"); };
    Scene& s = new_scene(h);
    auto& a = s.create_object("A").add_component<Recorder>(ev, "a");
    EXPECT_EQ(take(ev), (Events{"a.create", "a.enable"})) << "created at once outside a load";
    a.start_routine("wait", frame_waiter(a));
    a.start_routine("end", end_of_frame_waiter(a));
    h.step(); // 1/60 s: no physics step yet
    EXPECT_EQ(take(ev), (Events{"service.input", "a.start", "a.update", "a.routine", "a.late", "service.late",
                                "render", "a.end routine", "service.end"}));
    a.on_update = [](Recorder& r) { r.scene().destroy(r); };
    h.step(); // 2/60 s: one step of 0.02 s is due; a component destroyed in update skips late_update
    EXPECT_EQ(take(ev), (Events{"service.input", "a.fixed", "service.fixed", "a.update", "a.routine", "service.late",
                                "render", "a.end routine", "a.disable", "a.destroy", "service.end"}));
}

TEST(FrameOrder, FixedStepsAddUpToFrameTimeWithAtMostEightAFrame) {
    Events ev; // outlives the harness, whose scene still records while it dies
    testing_support::Harness h;
    Scene& s = new_scene(h);
    s.create_object("A").add_component<Recorder>(ev, "a");
    auto fixed_steps = [&] { return std::count(ev.begin(), ev.end(), std::string("a.fixed")); };
    h.step(60);
    EXPECT_EQ(fixed_steps(), 50) << "one second of 1/60 s frames holds 50 steps of 0.02 s";
    ev.clear();
    h.set_frame_time(1.0f); // clamped to 1/3 s, which would need 16 steps
    h.step();
    EXPECT_EQ(fixed_steps(), 8);
}

// What a tick changes reaches the components behind it in the same pass: one switched off is
// not ticked, one switched back on (started before) is.
TEST(FrameOrder, ASwitchDuringAPassCountsForTheRestOfIt) {
    Events ev; // outlives the harness, whose scene still records while it dies
    testing_support::Harness h;
    Scene& s = new_scene(h);
    auto& a = s.create_object("A").add_component<Recorder>(ev, "a");
    auto& b = s.create_object("B").add_component<Recorder>(ev, "b");
    SceneObject& c = s.create_object("C");
    c.add_component<Recorder>(ev, "c");
    h.step();
    a.on_update = [&](Recorder&) { b.set_enabled(false); c.set_active(false); };
    take(ev);
    h.step();
    EXPECT_EQ(take(ev), (Events{"a.fixed", "b.fixed", "c.fixed", "a.update", "b.disable", "c.disable", "a.late"}));
    a.on_update = [&](Recorder&) { b.set_enabled(true); c.set_active(true); };
    h.step();
    EXPECT_EQ(take(ev), (Events{"a.fixed", "a.update", "b.enable", "c.enable", "b.update", "c.update", "a.late",
                                "b.late", "c.late"}));
}

TEST(StartTiming, StartRunsOnceBeforeTheFirstUpdateOfAnActiveEnabledComponent) {
    Events ev; // outlives the harness, whose scene still records while it dies
    testing_support::Harness h;
    Scene& s = new_scene(h);
    SceneObject& sleeper = s.create_object("Sleeper");
    sleeper.set_active(false);
    sleeper.add_component<Recorder>(ev, "asleep");
    auto& off = s.create_object("Off").add_component<Recorder>(ev, "off");
    off.set_enabled(false);
    take(ev);
    h.step(2);
    EXPECT_EQ(take(ev), (Events{})) << "neither an inactive object nor a disabled component starts";
    sleeper.set_active(true);
    off.set_enabled(true);
    h.step(2);
    EXPECT_EQ(take(ev), (Events{"asleep.enable", "off.enable", "asleep.start", "off.start", "asleep.fixed", "off.fixed",
                                "asleep.update", "off.update", "asleep.late", "off.late", "asleep.fixed", "off.fixed",
                                "asleep.update", "off.update", "asleep.late", "off.late"}));
}

TEST(StartTiming, AComponentAddedDuringUpdateStartsNextFrame) {
    Events ev; // outlives the harness, whose scene still records while it dies
    testing_support::Harness h;
    Scene& s = new_scene(h);
    auto& maker = s.create_object("Maker").add_component<Recorder>(ev, "maker");
    maker.on_update = [&](Recorder& r) {
        r.on_update = nullptr;
        r.object().add_component<Recorder>(ev, "made");
    };
    h.step();
    take(ev);
    h.step();
    EXPECT_EQ(take(ev), (Events{"made.start", "maker.fixed", "made.fixed", "maker.update", "made.update",
                                "maker.late", "made.late"}));
}

} // namespace
} // namespace core_test
