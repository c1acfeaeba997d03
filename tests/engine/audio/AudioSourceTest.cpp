// Audio sources as the game drives them: play, loop, pitch, one-shots over a loop, stop, and
// the life of their sounds across enable, disable, destroy and scene loads. Headless: the state
// is what a listener would hear.
#include <gtest/gtest.h>

#include <cmath>

#include "AudioTestSupport.h"
#include "engine/runtime/Engine.h"
#include "engine/core/Log.h"
#include "engine/runtime/SceneLoader.h"

using namespace engine;
using namespace audio_test;

namespace {
// The harness's default frame time, which turns frame counts into seconds of sound.
constexpr double kFrame = 1.0 / 60.0;
// The clip's length from its sample count and rate, about 1.048 s.
constexpr double kLoopSeconds = 46200.0 / 44100.0; // engine_loop
// Tells whether some line contains the given part, so tests need not repeat whole messages.
bool logged(const std::vector<std::string>& lines, const std::string& part) {
    for (auto& l : lines)
        if (l.find(part) != std::string::npos) return true;
    return false;
}
} // namespace

TEST(AudioSource, ALoopKeepsPlayingAndItsPlayheadWraps) {
    SoundScene w;
    AudioSource& engine_sound = w.source("engine_loop", {}, true);
    engine_sound.play();
    // 180 frames are 3 s: two full passes of 1.048 s, then about 0.905 s into the third.
    w.h.step(180);
    SourceState s = engine_sound.state();
    EXPECT_TRUE(s.playing);
    EXPECT_EQ(s.clip, "engine_loop");
    EXPECT_TRUE(s.loop);
    EXPECT_NEAR(s.time, std::fmod(3.0, kLoopSeconds), 1e-3);
}

TEST(AudioSource, PitchSetsHowFastAClipRunsOut) {
    // "lost" is 1.65 s long, that is 99 frames at pitch 1.
    for (float pitch : {0.5f, 1.0f, 2.0f}) {
        SCOPED_TRACE(pitch);
        SoundScene w;
        AudioSource& s = w.source("lost");
        s.pitch = pitch;
        s.play();
        // Gives 198, 99 and 50 frames for the three pitches; 49.5 rounds up. The checks stand two
        // frames before and two after that point, so rounding cannot decide them. At pitch 2, 48
        // frames play 1.6 s of the 1.65 s clip and 52 frames run past its end.
        int frames = int(std::lround(99 / pitch));
        w.h.step(frames - 2);
        EXPECT_TRUE(s.is_playing());
        EXPECT_NEAR(s.state().time, (frames - 2) * kFrame * pitch, 1e-3);
        w.h.step(4);
        EXPECT_FALSE(s.is_playing());
    }
}

TEST(AudioSource, AOneShotPlaysOverTheLoopWithoutCuttingIt) {
    SoundScene w;
    AudioSource& cab = w.source("engine_loop", {}, true);
    cab.play();
    w.h.step(30);
    // Remembers the loop's playhead, so that a restart by the one-shot would show as a time near
    // zero.
    double before = cab.state().time;
    cab.play_one_shot("horn");
    w.h.step();
    SourceState s = cab.state();
    EXPECT_TRUE(s.playing);
    EXPECT_EQ(s.clip, "engine_loop");
    EXPECT_NEAR(s.time, before + kFrame, 1e-4) << "the loop ran on, not restarted";
    EXPECT_EQ(s.one_shots_started, 1);
    EXPECT_EQ(s.one_shots_playing, 1);
    // With the frame already run this makes 63 frames, or 1.05 s, just past the horn's end.
    w.h.step(62); // the horn is 1.02 s
    EXPECT_EQ(cab.state().one_shots_playing, 0);
    EXPECT_TRUE(cab.is_playing());
}

TEST(AudioSource, OneShotsNeedNoPlayingClipAndDoNotCountAsPlaying) {
    SoundScene w;
    // The source has no clip of its own; one-shots bring theirs by name.
    AudioSource& cab = w.source("");
    cab.play_one_shot("engine_stop", 0.5f);
    cab.play_one_shot("starter");
    w.h.step();
    EXPECT_FALSE(cab.is_playing());
    EXPECT_EQ(cab.state().one_shots_playing, 2);
    EXPECT_EQ(cab.state().one_shots_started, 2);
}

TEST(AudioSource, StopSilencesTheClipAndItsOneShots) {
    SoundScene w;
    AudioSource& s = w.source("suspension", {}, true);
    s.play();
    s.play_one_shot("coupling");
    w.h.step(5);
    s.stop();
    EXPECT_FALSE(s.is_playing());
    EXPECT_EQ(s.state().one_shots_playing, 0);
    EXPECT_EQ(s.state().clip, "");
    // No frame has run since stop(), so the voices must be free at once and not at the next
    // update.
    EXPECT_EQ(w.audio().device().voices().busy_count(), 0);
}

TEST(AudioSource, PlayStartsTheCurrentClipFromItsBeginning) {
    SoundScene w;
    AudioSource& cab = w.source("horn");
    cab.play();
    w.h.step(20);
    // Assigning clip chooses what the next play() starts. The state keeps naming the sound that is
    // being heard until then.
    cab.clip = "indicator"; // as a scene does before the indicator starts: the horn plays on
    EXPECT_EQ(cab.state().clip, "horn");
    cab.play();
    EXPECT_EQ(cab.state().clip, "indicator");
    // An exact comparison works here because the playhead has not moved before the next frame.
    EXPECT_EQ(cab.state().time, 0.0);
    w.h.step();
    EXPECT_NEAR(cab.state().time, kFrame, 1e-4);
}

TEST(AudioSource, LoopMaySwitchWhileTheClipPlays) {
    SoundScene w;
    AudioSource& sus = w.source("indicator"); // 0.7 s
    sus.play();
    sus.loop = true; // started, then set to loop, in the same frame
    // One second into a 0.7 s clip wraps round to 0.3 s, which shows that the loop flag is
    // followed while the clip plays.
    w.h.step(60);
    EXPECT_TRUE(sus.is_playing());
    EXPECT_NEAR(sus.state().time, 0.3, 1e-3);
    sus.loop = false; // the current pass plays out
    // From 0.3 s, 20 frames reach 0.633 s, still inside the clip; the 6 after that reach 0.733 s,
    // past its end.
    w.h.step(20);
    EXPECT_TRUE(sus.is_playing());
    w.h.step(6);
    EXPECT_FALSE(sus.is_playing());
}

TEST(AudioSource, OnlyAnEnabledSourceOnAnActiveObjectPlays) {
    SoundScene w;
    AudioSource& s = w.source("engine_loop", {}, true);
    s.set_enabled(false);
    s.play();
    s.play_one_shot("horn");
    // Calls made while the source is disabled are dropped: nothing plays and the one-shot is not
    // counted as started.
    EXPECT_FALSE(s.is_playing());
    EXPECT_EQ(s.state().one_shots_started, 0);

    s.set_enabled(true);
    s.play();
    s.object().set_active(false);
    EXPECT_FALSE(s.is_playing()) << "deactivating the object stops its sound";

    // Set while the object is inactive, so that the activation on the next line is what starts the
    // clip.
    s.playOnAwake = true;
    s.object().set_active(true);
    EXPECT_TRUE(s.is_playing()) << "play on awake starts it whenever it comes back";
    s.set_enabled(false);
    EXPECT_FALSE(s.is_playing());
}

TEST(AudioSource, ADestroyedSourceTakesItsSoundsWithIt) {
    SoundScene w;
    AudioSource& a = w.source("engine_loop", {}, true);
    AudioSource& b = w.source("suspension", {}, true);
    a.play();
    a.play_one_shot("horn");
    b.play();
    w.scene().destroy(a.object());
    w.h.step();
    EXPECT_EQ(w.audio().sources().size(), 1u);
    // The one busy voice left is the loop of b; the loop and the horn of a went with their object.
    EXPECT_EQ(w.audio().device().voices().busy_count(), 1);
    EXPECT_TRUE(b.is_playing());
}

TEST(AudioSource, SoundsEndWithTheirSceneAndTheDeviceCarriesOn) {
    SoundScene w;
    AudioDevice* device = &w.audio().device();
    for (int load = 0; load < 100; ++load) {
        w.new_scene();
        AudioSource& s = w.source("engine_loop", {}, true);
        s.play();
        s.play_one_shot("horn");
        w.h.step();
        ASSERT_EQ(&w.audio().device(), device);
        // Two voices are this scene's loop and horn. If the sounds of the scene before had lived
        // on, the second load would already count four.
        ASSERT_EQ(device->voices().busy_count(), 2) << "voices left over from scene " << load;
    }
}

TEST(AudioSource, MoreSoundsThanVoicesAreDroppedAndSaidOnce) {
    SoundScene w;
    AudioSource& s = w.source("engine_loop", {}, true);
    s.play();
    // Empties the log first, so the line count below covers the dropped sounds alone.
    Log::take();
    for (int i = 0; i < kVoiceCount + 10; ++i) s.play_one_shot("indicator");
    auto lines = Log::take();
    // The loop holds one voice, so one fewer than kVoiceCount can start and the other 11 requests
    // are dropped, with a single log line for them.
    EXPECT_EQ(s.state().one_shots_started, kVoiceCount - 1);
    EXPECT_TRUE(s.is_playing());
    EXPECT_TRUE(logged(lines, "voices are busy"));
    EXPECT_EQ(lines.size(), 1u);
    // 43 frames are about 0.717 s, just longer than the 0.7 s indicator.
    w.h.step(43); // the indicators end and free their voices
    s.play_one_shot("horn");
    EXPECT_EQ(s.state().one_shots_playing, 1);
}

TEST(AudioSource, WithoutSoundSetUpASourceStaysQuiet) {
    // A plain harness without register_audio, so the scene has no sound service. Playing must then
    // do nothing but log a line that names the missing call.
    testing_support::Harness h;
    h.engine().set_scene(std::make_unique<Scene>(h.engine(), "t"));
    Log::take();
    auto& s = h.scene().create_object("Cab").add_component<AudioSource>();
    s.clip = "horn";
    s.play();
    s.play_one_shot("horn");
    h.step();
    EXPECT_FALSE(s.is_playing());
    EXPECT_TRUE(logged(Log::take(), "register_audio"));
}

TEST(AudioSource, ASceneFileSetsItUpAndAWrongClipNameIsRefused) {
    SoundScene w;
    ContentDir content(w.h.temp_dir());
    std::string error;
    // The truck stands 20 units from the camera that carries the listener, and is fully spatial,
    // so its gain depends on distance.
    auto scene = load_scene_text(w.h.engine(), content, R"({"name": "cab", "objects": [
        {"name": "Camera", "components": [{"type": "AudioListener"}]},
        {"name": "Truck", "position": [0, 0, 20], "components": [{"type": "AudioSource", "clip": "engine_loop",
         "loop": true, "spatialBlend": 1, "minDistance": 2, "pitch": 1.5}]}]})", error);
    ASSERT_TRUE(scene) << error;
    w.h.engine().set_scene(std::move(scene));
    w.h.step();
    SourceState s = w.scene().find("Truck")->get_component<AudioSource>()->state();
    EXPECT_TRUE(s.playing) << "plays on awake once the scene has loaded";
    EXPECT_EQ(s.clip, "engine_loop");
    EXPECT_EQ(s.pitch, 1.5f);
    // Gain falls as minDistance over distance: 2 / 20 = 0.1.
    EXPECT_NEAR(s.gain, 0.1f, 1e-5);

    // "engine-loop" has a hyphen where the real clip has an underscore. The load must give no
    // scene, and the error must hold the file name passed last, the wrong name and the right one.
    EXPECT_FALSE(load_scene_text(w.h.engine(), content, R"({"name": "cab", "objects": [
        {"name": "Truck", "components": [{"type": "AudioSource", "clip": "engine-loop"}]}]})", error, "cab.json"));
    EXPECT_NE(error.find("cab.json"), std::string::npos) << error;
    EXPECT_NE(error.find("\"engine-loop\""), std::string::npos) << error;
    EXPECT_NE(error.find("engine_loop"), std::string::npos) << "names the clips there are: " << error;
}
