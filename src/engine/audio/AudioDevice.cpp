#include "engine/audio/AudioDevice.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/OpenAlBackend.h"
#include "engine/core/Background.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"

namespace engine {
namespace {

std::unique_ptr<AudioBackend> choose_backend(const AudioSettings& settings) {
    std::string error;
    if (!settings.wav_path.empty()) {
        if (auto b = OpenAlBackend::open_loopback(settings.wav_path, error)) return b;
        Log::write("sound: no WAV output (" + error + "); sound is silent");
    } else if (!settings.mute && !settings.headless) {
        if (auto b = OpenAlBackend::open_device(error)) return b;
        Log::write("sound: " + error + "; sound is silent");
    }
    return std::make_unique<SilentBackend>();
}

} // namespace

AudioDevice::AudioDevice(const AudioSettings& settings) : AudioDevice(choose_backend(settings)) {}

AudioDevice::AudioDevice(std::unique_ptr<AudioBackend> backend) : backend_(std::move(backend)), voices_(*backend_) {
    // A backend that makes sound gets every clip made on a thread of its own from the start, so
    // neither the first frame nor a first play waits for all of them (a play asking for a clip
    // waits at most for the one being made).
    if (std::string_view(backend_->name()) != "silent") preloaded_ = in_background([this] { clips_.preload(stop_preload_); });
}

AudioDevice::~AudioDevice() {
    stop_preload_ = true; // a quick quit waits for one clip at most
    if (preloaded_.valid()) preloaded_.wait();
}

void AudioDevice::set_master_volume(float volume) {
    master_volume_ = std::isfinite(volume) ? clamp(volume, 0.0f, 1.0f) : 1.0f;
}

void AudioDevice::set_muted(bool on) { muted_ = on; }

void AudioDevice::advance(double seconds) {
    clock_ += seconds;
    auto due = std::int64_t(std::floor(clock_ * Clip::kSampleRate + 0.5));
    int frames = int(due - frames_mixed_);
    if (frames <= 0) return;
    backend_->render(frames);
    frames_mixed_ = due;
    voices_.advance(double(frames) / Clip::kSampleRate);
}

} // namespace engine
