/*
 * Writes 16-bit PCM to a WAV file whose header is brought up to date after every block, so the
 * file is playable at any point and closing needs no final patch. open creates the file and writes
 * a first header; each write appends samples and then rewrites the header with the new size.
 */
#include "engine/audio/WavWriter.h"

#include <cerrno>
#include <cstring>

namespace engine {
namespace {

// Stores the low byte first, as WAV requires, and moves the caller's pointer on, so successive
// puts lay out the header in order.
void put16(unsigned char*& p, std::uint32_t v) {
    *p++ = std::uint8_t(v);
    *p++ = std::uint8_t(v >> 8);
}
void put32(unsigned char*& p, std::uint32_t v) {
    put16(p, v & 0xFFFF);
    put16(p, v >> 16);
}
void put_tag(unsigned char*& p, const char* tag) {
    std::memcpy(p, tag, 4);
    p += 4;
}

// Sizes in a WAV header are 32-bit; stop short of that (about 6 hours of stereo).
constexpr std::uint32_t kMaxDataBytes = 0xFFFFFFFFu - 64;

} // namespace

std::unique_ptr<WavWriter> WavWriter::open(const std::string& path, int channels, int sample_rate, std::string& error) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) {
        error = "cannot write \"" + path + "\": " + std::strerror(errno);
        return nullptr;
    }
    std::unique_ptr<WavWriter> w(new WavWriter(f, channels, sample_rate));
    if (!w->write_header()) {
        error = "cannot write \"" + path + "\": " + std::strerror(errno);
        return nullptr;
    }
    return w;
}

WavWriter::WavWriter(std::FILE* file, int channels, int sample_rate)
    : file_(file), channels_(channels), sample_rate_(sample_rate) {}

WavWriter::~WavWriter() { std::fclose(file_); }

// Sizes follow from the channel count: stereo gives a 4-byte block, and the RIFF size is the data
// plus the 36 header bytes after that field. The final seek returns to the end so the next samples
// are appended, not written over the start.
bool WavWriter::write_header() {
    unsigned char h[44], *p = h;
    std::uint32_t block = std::uint32_t(2 * channels_);
    put_tag(p, "RIFF"); put32(p, 36 + data_bytes_); put_tag(p, "WAVE");
    put_tag(p, "fmt "); put32(p, 16); put16(p, 1); put16(p, std::uint32_t(channels_));
    put32(p, std::uint32_t(sample_rate_)); put32(p, std::uint32_t(sample_rate_) * block); put16(p, block); put16(p, 16);
    put_tag(p, "data"); put32(p, data_bytes_);
    return std::fseek(file_, 0, SEEK_SET) == 0 && std::fwrite(h, 1, sizeof h, file_) == sizeof h &&
           std::fseek(file_, 0, SEEK_END) == 0 && std::fflush(file_) == 0;
}

bool WavWriter::write(const std::int16_t* samples, int frames) {
    std::size_t bytes = std::size_t(frames) * std::size_t(2 * channels_);
    // A failure is permanent: once failed_ is set, later calls write nothing.
    if (failed_ || data_bytes_ + bytes > kMaxDataBytes) return false;
    // The samples are written as little-endian 16-bit, the order of every machine we build for.
    failed_ = std::fwrite(samples, 1, bytes, file_) != bytes;
    // Counted before write_header, which reads data_bytes_, and only when the whole block was
    // written.
    if (!failed_) data_bytes_ += std::uint32_t(bytes);
    failed_ = failed_ || !write_header();
    return !failed_;
}

} // namespace engine
