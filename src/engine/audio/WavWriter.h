#pragma once
// Writes 16-bit PCM to a WAV file. The header is brought up to date after every block, so the
// file on disk is a complete, playable WAV at any moment (a test may read it mid-run, and a run
// that is killed still leaves a good file).
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

namespace engine {

class WavWriter {
public:
    /// Creates (or truncates) `path`; nullptr and `error` set when it cannot.
    static std::unique_ptr<WavWriter> open(const std::string& path, int channels, int sample_rate, std::string& error);
    ~WavWriter();
    WavWriter(const WavWriter&) = delete;
    WavWriter& operator=(const WavWriter&) = delete;

    /// Appends `frames` sample frames of interleaved samples; false once the disk refuses.
    bool write(const std::int16_t* samples, int frames);
    /// Sample frames written so far.
    std::int64_t frames() const { return data_bytes_ / (2 * channels_); }

private:
    WavWriter(std::FILE* file, int channels, int sample_rate);
    bool write_header();

    std::FILE* file_;
    int channels_;
    int sample_rate_;
    std::uint32_t data_bytes_ = 0;
    bool failed_ = false;
};

} // namespace engine
