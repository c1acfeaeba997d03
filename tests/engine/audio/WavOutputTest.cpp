// The mix written to a WAV file through OpenAL Soft's loopback device: what a player would hear,
// frame for frame, with no sound card.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "AudioTestSupport.h"
#include "engine/runtime/Engine.h"
#include "engine/core/Log.h"

using namespace engine;
using namespace audio_test;

namespace {

// Samples per channel in one engine frame; a stereo file holds twice as many shorts for it.
constexpr int kFrameSamples = 735; // 44100 / 60

/// Raises its source's pitch from 1 to 2 over the first second, then lowers it back to 1.
class PitchSweep : public Component {
public:
    // Must be set before the first update, which uses it unchecked, and the source must outlive
    // the sweep's updates.
    AudioSource* source = nullptr;
    void update() override {
        double t = time().now;
        // Both slopes meet at 2 when t is 1: 0.5 s and 1.5 s each give 1.5. From 2 s on the lower
        // bound holds the pitch at 1.
        source->pitch = float(t < 1.0 ? 1.0 + t : std::max(1.0, 3.0 - t));
    }
};

std::string file_bytes(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

/// Half a second of an engine idling with the horn over it, written to `path`.
void idle_with_horn(const std::filesystem::path& path) {
    // The scene dies when the function returns, so callers read the file after the engine that
    // wrote it is gone.
    SoundScene w(to_wav(path.string()));
    w.listener();
    AudioSource& engine_sound = w.source("engine_loop", {}, true);
    engine_sound.play();
    w.h.step(10);
    engine_sound.play_one_shot("horn", 0.8f);
    w.h.step(20);
}

} // namespace

TEST(WavOutput, AnEnginePitchThatRisesAndFallsIsHeardRisingAndFalling) {
    testing_support::Harness scratch;
    auto path = scratch.temp_dir() / "sweep.wav";
    {
        // The inner scope ends the engine before the file is read, while scratch, declared
        // outside, keeps owning the folder.
        SoundScene w(to_wav(path.string()));
        EXPECT_STREQ(w.audio().device().backend_name(), "openal-wav");
        w.listener();
        AudioSource& engine_sound = w.source("engine_loop", {}, true);
        w.scene().create_object("Throttle").add_component<PitchSweep>().source = &engine_sound;
        engine_sound.play();
        w.h.step(120);
    }
    Wav wav = read_wav(path.string());
    ASSERT_EQ(wav.channels, 2);
    ASSERT_EQ(wav.sample_rate, 44100);
    ASSERT_EQ(wav.samples.size(), 2u * 120 * kFrameSamples);
    std::vector<float> left = wav.channel(0);
    // Centres a window of 4410 samples, 0.1 s, on t. The last one, at 1.85 s, ends at 1.9 s and
    // its longest lag reaches 1.94 s, still inside the two seconds written.
    auto rate_at = [&](double t) { return repetition_rate(left, int((t - 0.05) * 44100), 4410, 25, 120); };
    double f[] = {rate_at(0.15), rate_at(0.5), rate_at(0.85), rate_at(1.15), rate_at(1.5), rate_at(1.85)};
    EXPECT_NEAR(f[0], 40.1 * 1.15, 3.0) << "idle firing rate at pitch 1.15";
    EXPECT_NEAR(f[2], 40.1 * 1.85, 5.0);
    EXPECT_LT(f[0], f[1]);
    EXPECT_LT(f[1], f[2]);
    EXPECT_GT(f[3], f[4]);
    EXPECT_GT(f[4], f[5]);
}

TEST(WavOutput, TheSameRunWritesTheSameFile) {
    testing_support::Harness scratch;
    auto a = scratch.temp_dir() / "a.wav", b = scratch.temp_dir() / "b.wav";
    idle_with_horn(a);
    idle_with_horn(b);
    std::string bytes = file_bytes(a);
    // A header of 44 bytes, then 30 frames of 735 samples at 4 bytes for both channels: 88244 in
    // all.
    EXPECT_EQ(bytes.size(), 44u + 30u * kFrameSamples * 4);
    EXPECT_EQ(bytes, file_bytes(b));
    EXPECT_GT(rms(read_wav(a.string()).channel(0)), 0.05) << "the file holds sound, not silence";
}

TEST(WavOutput, ASoundOnTheRightIsHeardOnTheRightUntilTheListenerTurnsRound) {
    testing_support::Harness scratch;
    auto path = scratch.temp_dir() / "pan.wav";
    {
        SoundScene w(to_wav(path.string()));
        AudioListener& ears = w.listener();
        AudioSource& s = w.source("suspension", {5, 0, 0}, true);
        s.spatialBlend = 1;
        s.play();
        w.h.step(15);
        ears.node().set_rotation(angle_axis(180, kUp));
        w.h.step(15);
    }
    Wav wav = read_wav(path.string());
    std::vector<float> left = wav.channel(0), right = wav.channel(1);
    // Each half is 11025 samples, and its first two engine frames, 1470 samples, are left out so
    // that the start of the sound and the change of sides don't blur the comparison.
    int half = 15 * kFrameSamples, skip = 2 * kFrameSamples;
    EXPECT_GT(rms(right, skip, half - skip), 3 * rms(left, skip, half - skip));
    EXPECT_GT(rms(left, half + skip, half - skip), 3 * rms(right, half + skip, half - skip));
}

TEST(WavOutput, AnUnwritableFileLeavesTheGameRunningSilently) {
    // Empties the log first, so that the single line expected below can only come from setting up
    // this scene.
    Log::take();
    SoundScene w(to_wav("/nonexistent-folder/out.wav"));
    auto lines = Log::take();
    EXPECT_STREQ(w.audio().device().backend_name(), "silent");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("/nonexistent-folder/out.wav"), std::string::npos) << lines[0];
    AudioSource& s = w.source("horn");
    s.play();
    w.h.step(10);
    // Ten frames are a sixth of a second, and the horn lasts about one second, so it must still be
    // playing even though nothing is heard.
    EXPECT_TRUE(s.is_playing());
}
