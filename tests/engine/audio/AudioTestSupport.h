#pragma once
// Small helpers for the sound tests: a scene with sound, a WAV reader, and measures of what a
// signal sounds like (its repetition rate, the strength of one tone).
#include <string>
#include <vector>

#include "common/Harness.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioService.h"
#include "engine/audio/AudioSettings.h"
#include "engine/audio/AudioSource.h"

namespace audio_test {

/// Sound settings of a headless run.
engine::AudioSettings headless();
/// Sound settings that write the mix to `wav_path`.
engine::AudioSettings to_wav(const std::string& wav_path);

/// An engine with sound set up as `settings` says and an empty scene that is current.
class SoundScene {
public:
    explicit SoundScene(const engine::AudioSettings& settings = headless());

    testing_support::Harness h;
    engine::Scene& scene() { return h.scene(); }
    engine::AudioService& audio() { return *scene().service<engine::AudioService>(); }
    /// A source that does not play on awake, on a new object at `where`.
    engine::AudioSource& source(const std::string& clip, engine::vec3 where = {}, bool loop = false);
    engine::AudioListener& listener(engine::vec3 where = {}, engine::quat rotation = {1, 0, 0, 0});
    /// Replaces the scene with a new empty one.
    void new_scene();
};

struct Wav {
    int channels = 0;
    int sample_rate = 0;
    std::vector<short> samples; ///< interleaved
    /// Channel `c` as floats in [-1, 1].
    std::vector<float> channel(int c) const;
};
/// Reads a 16-bit PCM WAV file; channels 0 when it is not one.
Wav read_wav(const std::string& path);

/// Clip samples as floats in [-1, 1].
std::vector<float> to_floats(const std::vector<short>& samples);
/// Repetition rate (Hz) of x[from, from + n) between lo_hz and hi_hz: the shortest lag whose
/// normalised autocorrelation comes within 10% of the best.
double repetition_rate(const std::vector<float>& x, int from, int n, double lo_hz, double hi_hz);
/// Power of the tone `hz` in x[from, from + n) (Goertzel), per sample.
double tone_power(const std::vector<float>& x, int from, int n, double hz);
double rms(const std::vector<float>& x, int from = 0, int n = -1);

} // namespace audio_test
