// Starter, running and stop sounds of the two engines through the engine buttons.
#include "SwitchboardRig.h"

namespace modes_test {
namespace {

constexpr int kHalfSecond = 30; // frames of 1/60 s

struct EngineRig : SwitchboardRig {
    int one_shots() const { return cab->state().one_shots_started; }
};

TEST(EngineSound, RunningSoundBeginsHalfASecondAfterTheStarter) {
    struct Case { const char* vehicle; bool truck; };
    for (Case c : {Case{"truck", true}, Case{"carrier", false}}) {
        SCOPED_TRACE(c.vehicle);
        EngineRig r;
        engine::AudioSource* running = c.truck ? r.truck.engine_sound : r.carrier.engine_sound;
        c.truck ? r.board->StartTruck() : r.board->StartCrane();
        EXPECT_EQ(r.one_shots(), 1); // the starter, at once
        r.h.step(kHalfSecond - 1);
        EXPECT_FALSE(running->is_playing());
        r.h.step();
        EXPECT_TRUE(running->is_playing());
        EXPECT_EQ(running->state().clip, "engine_loop");
        EXPECT_FALSE((c.truck ? r.carrier.engine_sound : r.truck.engine_sound)->is_playing());
        EXPECT_FALSE(r.flag("startEngineIE_Bool"));
    }
}

TEST(EngineSound, StoppingPlaysTheStopSoundAndSilencesTheEngine) {
    EngineRig r;
    r.board->StartCrane();
    r.h.step(kHalfSecond + 5);
    ASSERT_TRUE(r.carrier.engine_sound->is_playing());
    r.board->StartCrane();
    EXPECT_FALSE(r.carrier.engine_sound->is_playing());
    EXPECT_EQ(r.one_shots(), 2); // starter, stop
    EXPECT_TRUE(r.flag("startEngineIE_Bool"));

    r.board->StartTruck(); // the next start plays its starter again
    EXPECT_EQ(r.one_shots(), 3);
    r.h.step(kHalfSecond);
    EXPECT_TRUE(r.truck.engine_sound->is_playing());
}

TEST(EngineSound, AStopDuringTheStarterDoesNotSilenceTheNextStart) {
    // Start, stop before the running sound is due, wait past it, start again: the second start
    // has its starter and its running sound.
    EngineRig r;
    r.board->StartTruck();
    r.h.step(10);
    r.board->StartTruck();
    r.h.step(kHalfSecond);
    EXPECT_FALSE(r.truck.engine_sound->is_playing());
    r.board->StartTruck();
    EXPECT_EQ(r.one_shots(), 3); // starter, stop, starter
    r.h.step(kHalfSecond);
    EXPECT_TRUE(r.truck.engine_sound->is_playing());
}

TEST(EngineSound, SwitchingVehiclesWithinTheStarterDelayPlaysOnlyTheRunningOne) {
    EngineRig r;
    r.board->StartTruck();
    r.h.step(5);
    r.board->StartTruck();
    r.board->StartCrane();
    r.h.step(kHalfSecond);
    EXPECT_FALSE(r.truck.engine_sound->is_playing());
    EXPECT_TRUE(r.carrier.engine_sound->is_playing());
}

} // namespace
} // namespace modes_test
