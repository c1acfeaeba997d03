/*
 * Plays the engine's voices through OpenAL, one source per voice slot, on either a real device or
 * a loopback device whose mix goes to a WAV file. Both open functions build the object first and
 * then call create_context, so a failed setup is released by the destructor. Public calls make
 * this backend's context current before any al* call, because OpenAL commands act on whichever
 * context is current. On a sound card OpenAL mixes by itself; in loopback mode sound advances only
 * when render asks for samples.
 */
#include "engine/audio/OpenAlBackend.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

// Must agree with ALC_STEREO_SOFT in open_loopback: it sizes the mix buffers and sets the WAV
// header's channel count.
constexpr int kWavChannels = 2;
// The longest engine frame, so one render call covers a frame; longer requests loop.
constexpr int kBlockFrames = int(Time::kMaxFrameTime * Clip::kSampleRate) + 1;

} // namespace

OpenAlBackend::OpenAlBackend(ALCdevice* device, std::unique_ptr<WavWriter> wav)
    : device_(device), wav_(std::move(wav)) {}

std::unique_ptr<OpenAlBackend> OpenAlBackend::open_device(std::string& error) {
    ALCdevice* device = alcOpenDevice(nullptr);
    if (!device) {
        error = "no sound device could be opened";
        return nullptr;
    }
    // From here the object owns the device, so returning nullptr on a failed context also closes
    // it.
    std::unique_ptr<OpenAlBackend> b(new OpenAlBackend(device, nullptr));
    return b->create_context(nullptr, error) ? std::move(b) : nullptr;
}

std::unique_ptr<OpenAlBackend> OpenAlBackend::open_loopback(const std::string& wav_path, std::string& error) {
    if (!alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback")) {
        error = "this OpenAL has no loopback device (ALC_SOFT_loopback)";
        return nullptr;
    }
    auto wav = WavWriter::open(wav_path, kWavChannels, Clip::kSampleRate, error);
    if (!wav) return nullptr;
    ALCdevice* device = alcLoopbackOpenDeviceSOFT(nullptr);
    if (!device) {
        error = "the OpenAL loopback device could not be opened";
        return nullptr;
    }
    // Float output carries no dither, so the file depends on nothing but the mix.
    const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT,
                                 ALC_FREQUENCY, Clip::kSampleRate, ALC_HRTF_SOFT, ALC_FALSE, 0};
    std::unique_ptr<OpenAlBackend> b(new OpenAlBackend(device, std::move(wav)));
    b->mixed_.resize(std::size_t(kBlockFrames * kWavChannels));
    b->pcm_.resize(b->mixed_.size());
    return b->create_context(attributes, error) ? std::move(b) : nullptr;
}

// On failure it may leave context_ set with no sources; the destructor copes with both that and a
// null context.
bool OpenAlBackend::create_context(const ALCint* attributes, std::string& error) {
    context_ = alcCreateContext(device_, attributes);
    if (!context_) {
        error = "OpenAL could not create a context";
        return false;
    }
    make_current();
    alDistanceModel(AL_NONE);
    alGenSources(kVoiceCount, sources_.data());
    if (alGetError() != AL_NO_ERROR) {
        error = "OpenAL could not create " + std::to_string(kVoiceCount) + " sources";
        return false;
    }
    for (ALuint s : sources_) alSourcei(s, AL_SOURCE_RELATIVE, AL_TRUE);
    return true;
}

OpenAlBackend::~OpenAlBackend() {
    if (context_) {
        make_current();
        // sources_ starts as zeros and alGenSources creates all or none, so a zero first name
        // means there is nothing to delete.
        if (sources_[0]) alDeleteSources(kVoiceCount, sources_.data());
        // Buffers go after the sources, since OpenAL refuses to delete a buffer still attached to
        // one.
        for (auto& [clip, buffer] : buffers_) alDeleteBuffers(1, &buffer);
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context_);
    }
    alcCloseDevice(device_);
}

void OpenAlBackend::make_current() const {
    // Tests may hold several engines, each with its own device, on one thread.
    if (alcGetCurrentContext() != context_) alcMakeContextCurrent(context_);
}

// Uploads a clip on first use and reuses that buffer afterwards. The key is the clip's address, so
// a clip must keep its address and samples for as long as this backend may play it.
ALuint OpenAlBackend::buffer_for(const Clip& clip) {
    if (auto it = buffers_.find(&clip); it != buffers_.end()) return it->second;
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    alBufferData(buffer, AL_FORMAT_MONO16, clip.samples.data(), ALsizei(clip.samples.size() * sizeof(std::int16_t)),
                 Clip::kSampleRate);
    return buffers_[&clip] = buffer;
}

void OpenAlBackend::start(int voice, const Clip& clip, const VoiceParams& params) {
    make_current();
    ALuint s = sources_[std::size_t(voice)];
    // A playing source rejects a new AL_BUFFER, so a reused slot has to be stopped first.
    alSourceStop(s);
    alSourcei(s, AL_BUFFER, ALint(buffer_for(clip)));
    // Gain, pitch, looping and direction are set before playing, so the first samples don't use
    // the slot's previous settings.
    update(voice, params);
    alSourcePlay(s);
}

void OpenAlBackend::update(int voice, const VoiceParams& params) {
    make_current();
    ALuint s = sources_[std::size_t(voice)];
    alSourcef(s, AL_GAIN, params.gain);
    alSourcef(s, AL_PITCH, params.pitch);
    alSourcei(s, AL_LOOPING, params.loop ? AL_TRUE : AL_FALSE);
    // OpenAL's frame is right-handed with -z ahead; ours is left-handed with +z ahead.
    alSource3f(s, AL_POSITION, params.direction.x, params.direction.y, -params.direction.z);
}

void OpenAlBackend::stop(int voice) {
    make_current();
    alSourceStop(sources_[std::size_t(voice)]);
}

void OpenAlBackend::hold(bool on) {
    make_current();
    // Only the listener's gain changes, so held voices keep advancing silently and render still
    // writes their frames, as silence.
    alListenerf(AL_GAIN, on ? 0.0f : 1.0f);
}

void OpenAlBackend::render(int frames) {
    if (!wav_) return;
    make_current();
    while (frames > 0) {
        // The buffers hold kBlockFrames frames, so a longer request is split: kBlockFrames + 10
        // frames become one full block and one of 10.
        int n = std::min(frames, kBlockFrames);
        alcRenderSamplesSOFT(device_, mixed_.data(), n);
        // Summed voices can exceed full scale, and the clamp keeps the cast within 16 bits: 1.5
        // becomes 32767, -1.0 becomes -32767 and 0.5 becomes 16384.
        for (std::size_t i = 0; i < std::size_t(n * kWavChannels); ++i)
            pcm_[i] = std::int16_t(std::lround(std::clamp(mixed_[i], -1.0f, 1.0f) * 32767.0f));
        if (!wav_->write(pcm_.data(), n)) {
            Log::write("sound: the WAV file could not be written further (disk full?); it ends here");
            // Dropping the writer turns later render calls into no-ops, so the message is logged
            // once.
            wav_.reset();
            return;
        }
        frames -= n;
    }
}

} // namespace engine
