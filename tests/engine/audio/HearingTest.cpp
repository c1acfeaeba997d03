// How far and from where a source is heard: roll-off with distance blended between 2D and 3D,
// mute, and the listener that counts.
#include <gtest/gtest.h>

#include "AudioTestSupport.h"

using namespace engine;
using namespace audio_test;

TEST(Hearing, GainFallsWithDistanceAsFarAsTheSourceIsPlacedInTheWorld) {
    struct Case { float blend, distance, min, max, volume; bool mute; float gain; };
    const Case cases[] = {
        {0.0f, 10, 1, 500, 1, false, 1.0f},     // 2D: the same everywhere
        {1.0f, 10, 1, 500, 1, false, 0.1f},     // 3D: min / distance
        {0.5f, 10, 1, 500, 1, false, 0.55f},    // half way between
        {1.0f, 0.5f, 1, 500, 1, false, 1.0f},   // inside the min distance
        {1.0f, 1000, 1, 500, 1, false, 0.002f}, // no quieter past the max distance
        {1.0f, 10, 2, 500, 0.5f, false, 0.1f},  // volume times roll-off
        {1.0f, 10, 0, 500, 1, false, 0.001f},   // a zero min distance is taken as 1 cm, not divided by
        {0.0f, 10, 1, 500, 1, true, 0.0f},      // muted: plays on, unheard
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "blend " << c.blend << " distance " << c.distance << " min " << c.min);
        SoundScene w;
        w.listener();
        AudioSource& s = w.source("engine_loop", {0, 0, c.distance}, true);
        s.spatialBlend = c.blend;
        s.minDistance = c.min;
        s.maxDistance = c.max;
        s.volume = c.volume;
        s.mute = c.mute;
        s.play();
        w.h.step();
        EXPECT_NEAR(s.state().gain, c.gain, 1e-4);
        EXPECT_TRUE(s.is_playing());
    }
}

TEST(Hearing, TheFirstActiveEnabledListenerHears) {
    SoundScene w;
    AudioListener& near = w.listener({0, 0, 0});
    AudioListener& far = w.listener({0, 0, 100});
    AudioSource& s = w.source("engine_loop", {0, 0, 10}, true);
    s.spatialBlend = 1;
    s.play();
    w.h.step();
    EXPECT_NEAR(s.state().gain, 0.1f, 1e-5);
    near.set_enabled(false);
    w.h.step();
    EXPECT_NEAR(s.state().gain, 1.0f / 90.0f, 1e-5);
    far.object().set_active(false);
    w.h.step();
    EXPECT_NEAR(s.state().gain, 0.1f, 1e-5) << "no listener: heard from the origin";
}

TEST(Hearing, DirectionIsTakenInTheListenersFrame) {
    SoundScene w;
    AudioListener& ears = w.listener();
    AudioSource& s = w.source("engine_loop", {5, 0, 0}, true);
    s.play();
    w.h.step();
    EXPECT_NEAR(glm::distance(s.state().direction, kForward), 0.0f, 1e-5) << "2D sounds come from ahead";
    s.spatialBlend = 1;
    w.h.step();
    EXPECT_NEAR(glm::distance(s.state().direction, kRight), 0.0f, 1e-5);
    ears.node().set_rotation(angle_axis(90, kUp)); // turned right, towards the source
    w.h.step();
    EXPECT_NEAR(glm::distance(s.state().direction, kForward), 0.0f, 1e-5);
}
