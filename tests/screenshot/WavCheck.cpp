// Checks the WAV that tests/screenshot/run records for the held-throttle scenario of the yard
// (idle for 0.5 s, the throttle button held for 2 s, then let go for 2 s): the engine sound's
// pitch rises while the button is held and falls once it is released. Skipped unless
// BOOMYARD_WAV names the file.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

struct Sound {
    int rate = 0;
    std::vector<float> mono; ///< channels averaged
};

std::uint32_t le32(const unsigned char* p) { return p[0] | p[1] << 8 | p[2] << 16 | static_cast<std::uint32_t>(p[3]) << 24; }
std::uint16_t le16(const unsigned char* p) { return static_cast<std::uint16_t>(p[0] | p[1] << 8); }

/// Reads a 16-bit PCM WAV; an empty sound when the file is not one.
Sound read_wav(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    std::vector<unsigned char> b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    Sound s;
    int channels = 0;
    if (b.size() < 12 || std::memcmp(b.data(), "RIFF", 4) || std::memcmp(b.data() + 8, "WAVE", 4)) return s;
    for (std::size_t at = 12; at + 8 <= b.size();) {
        std::uint32_t size = le32(&b[at + 4]);
        const unsigned char* body = &b[at + 8];
        std::size_t available = std::min<std::size_t>(size, b.size() - at - 8);
        if (!std::memcmp(&b[at], "fmt ", 4) && available >= 16 && le16(body + 14) == 16) {
            channels = le16(body + 2);
            s.rate = static_cast<int>(le32(body + 4));
        } else if (!std::memcmp(&b[at], "data", 4) && channels > 0) {
            for (std::size_t i = 0; i + 2 * channels <= available; i += 2 * channels) {
                float sum = 0;
                for (int c = 0; c < channels; ++c) sum += static_cast<std::int16_t>(le16(body + i + 2 * c));
                s.mono.push_back(sum / static_cast<float>(channels));
            }
        }
        at += 8 + size + (size & 1);
    }
    return s;
}

/// Zero crossings per second between `from` and `to` seconds. Playing a clip at pitch p scales
/// every crossing rate by p, so the ratio of two rates is the ratio of the pitches.
double crossing_rate(const Sound& s, double from, double to) {
    auto first = static_cast<std::size_t>(from * s.rate), last = std::min(s.mono.size(), static_cast<std::size_t>(to * s.rate));
    int crossings = 0;
    for (std::size_t i = first + 1; i < last; ++i) crossings += (s.mono[i - 1] < 0) != (s.mono[i] < 0);
    return last > first ? crossings / (static_cast<double>(last - first) / s.rate) : 0.0;
}

TEST(HeldThrottleWav, PitchRisesWhileHeldAndFallsWhenLetGo) {
    const char* file = std::getenv("BOOMYARD_WAV");
    if (!file) GTEST_SKIP() << "BOOMYARD_WAV is not set: tests/screenshot/run records the sound";
    Sound s = read_wav(file);
    ASSERT_GT(s.rate, 0) << file << " is not a 16-bit PCM WAV";
    ASSERT_GE(s.mono.size(), static_cast<std::size_t>(4.4 * s.rate)) << "shorter than the scenario";
    double idle = crossing_rate(s, 0.1, 0.5), early = crossing_rate(s, 0.6, 0.9), top = crossing_rate(s, 2.0, 2.5),
           after = crossing_rate(s, 4.0, 4.5);
    ASSERT_GT(idle, 0.0) << "silence: the engine sound did not play";
    EXPECT_GT(top, idle * 1.6) << "held: " << top << " crossings/s against " << idle << " at idle";
    EXPECT_GT(top, early * 1.2) << "still rising while held";
    EXPECT_LT(after, top * 0.7) << "let go: " << after << " crossings/s against " << top << " held";
}

} // namespace
