/*
 * Sets up engines with sound for the tests and measures the samples they yield. A SoundScene
 * registers audio with its harness's engine before it makes a scene, and sources and listeners are
 * then added to whichever scene is current. Sound comes back for measurement either from a WAV
 * file, split by channel, or from a clip's own shorts; both are divided by 32768 so that one set
 * of measures serves both. The measures take a start index and a length in samples, and the caller
 * keeps that window inside the signal.
 */
#include "AudioTestSupport.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>

#include "engine/audio/Clip.h"
#include "engine/audio/RegisterAudio.h"
#include "engine/runtime/Engine.h"

namespace audio_test {

using namespace engine;

AudioSettings headless() {
    AudioSettings s;
    s.headless = true;
    return s;
}

AudioSettings to_wav(const std::string& wav_path) {
    AudioSettings s = headless();
    s.wav_path = wav_path;
    return s;
}

SoundScene::SoundScene(const AudioSettings& settings) {
    register_audio(h.engine(), settings);
    new_scene();
}

void SoundScene::new_scene() { h.engine().set_scene(std::make_unique<Scene>(h.engine(), "sound")); }

AudioSource& SoundScene::source(const std::string& clip, vec3 where, bool loop) {
    SceneObject& o = scene().create_object("Source" + std::to_string(scene().objects().size()));
    o.node().set_position(where);
    auto& s = o.add_component<AudioSource>();
    s.playOnAwake = false;
    s.clip = clip;
    s.loop = loop;
    return s;
}

AudioListener& SoundScene::listener(vec3 where, quat rotation) {
    SceneObject& o = scene().create_object("Listener" + std::to_string(scene().objects().size()));
    o.node().set_pose(where, rotation);
    return o.add_component<AudioListener>();
}

std::vector<float> Wav::channel(int c) const {
    std::vector<float> out;
    // Strides over interleaved samples: in stereo, channel 1 takes indices 1, 3, 5. A default Wav
    // has no samples, so its zero channel count is never used as a stride.
    for (std::size_t i = std::size_t(c); i < samples.size(); i += std::size_t(channels)) out.push_back(samples[i] / 32768.0f);
    return out;
}

namespace {
std::uint32_t u32(const char* p) {
    auto b = reinterpret_cast<const unsigned char*>(p);
    // Bytes are read unsigned so that values from 128 up don't sign-extend, and the top one is
    // widened before its shift to keep it out of an int's sign bit.
    return b[0] | b[1] << 8 | b[2] << 16 | std::uint32_t(b[3]) << 24;
}
} // namespace

Wav read_wav(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), {});
    Wav w;
    if (bytes.size() < 44 || bytes.compare(0, 4, "RIFF") || bytes.compare(8, 4, "WAVE")) return w;
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        std::uint32_t size = u32(&bytes[at + 4]);
        if (!bytes.compare(at, 4, "fmt ")) {
            w.channels = bytes[at + 10];
            w.sample_rate = int(u32(&bytes[at + 12]));
        } else if (!bytes.compare(at, 4, "data")) {
            // The size is capped at the bytes left in the file, so a header that claims more than
            // there is cannot make the copy read past the end.
            w.samples.resize(std::min<std::size_t>(size, bytes.size() - at - 8) / 2);
            std::memcpy(w.samples.data(), &bytes[at + 8], w.samples.size() * 2);
        }
        at += 8 + size;
    }
    return w;
}

std::vector<float> to_floats(const std::vector<short>& samples) {
    std::vector<float> out;
    for (short s : samples) out.push_back(s / 32768.0f);
    return out;
}

double repetition_rate(const std::vector<float>& x, int from, int n, double lo_hz, double hi_hz) {
    // Higher rates mean shorter lags: at 44100 samples a second, 25 to 120 Hz gives lags 367 to
    // 1764. The signal must hold max_lag samples beyond the window, as each one is compared with a
    // later one.
    int min_lag = int(Clip::kSampleRate / hi_hz), max_lag = int(Clip::kSampleRate / lo_hz);
    std::vector<double> r(std::size_t(max_lag + 1), 0.0);
    double best = 0.0;
    for (int lag = min_lag; lag <= max_lag; ++lag) {
        double xy = 0, xx = 0, yy = 0;
        for (int i = from; i < from + n; ++i) {
            xy += x[i] * x[i + lag];
            xx += x[i] * x[i];
            yy += x[i + lag] * x[i + lag];
        }
        r[std::size_t(lag)] = xy / std::sqrt(xx * yy + 1e-12);
        best = std::max(best, r[std::size_t(lag)]);
    }
    // A periodic signal matches itself at two or three periods too, so the first near-best peak
    // wins, not the highest. The end lags lack a neighbour and are skipped; with no peak between
    // them the result is 0.
    for (int lag = min_lag + 1; lag < max_lag; ++lag)
        if (r[lag] >= 0.9 * best && r[lag] >= r[lag - 1] && r[lag] >= r[lag + 1]) return Clip::kSampleRate / double(lag);
    return 0.0;
}

double tone_power(const std::vector<float>& x, int from, int n, double hz) {
    double w = 2.0 * M_PI * hz / Clip::kSampleRate, c = 2.0 * std::cos(w), s1 = 0, s2 = 0;
    for (int i = from; i < from + n; ++i) {
        double s0 = x[std::size_t(i)] + c * s1 - s2;
        s2 = s1;
        s1 = s0;
    }
    // Dividing by n squared makes windows of different lengths comparable: a sine of amplitude 1
    // at exactly hz gives about 0.25.
    return (s1 * s1 + s2 * s2 - c * s1 * s2) / (double(n) * n);
}

double rms(const std::vector<float>& x, int from, int n) {
    // A negative n means up to the end of x; an empty window then gives 0 instead of dividing by
    // zero.
    if (n < 0) n = int(x.size()) - from;
    double sum = 0;
    for (int i = from; i < from + n; ++i) sum += double(x[std::size_t(i)]) * x[std::size_t(i)];
    return n > 0 ? std::sqrt(sum / n) : 0.0;
}

} // namespace audio_test
