#pragma once
// A sound clip in memory: mono 16-bit samples at the engine's one sample rate.
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

struct Clip {
    static constexpr int kSampleRate = 44100; ///< samples per second, for every clip and the mix

    std::string name;                  ///< the recipe that made it
    std::vector<std::int16_t> samples; ///< mono PCM, full scale ±32767

    /// Length (s).
    double seconds() const { return double(samples.size()) / kSampleRate; }
};

} // namespace engine
