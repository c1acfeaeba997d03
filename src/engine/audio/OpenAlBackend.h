#pragma once
// Sound through OpenAL Soft, either on the default sound card or, with a WAV path, through its
// loopback device: every engine frame then mixes exactly that frame's samples into the file, so
// a headless run with a fixed frame time writes the same file every time, sound card or not.
// Voices play listener-relative with no distance model of OpenAL's own: the engine works out
// each voice's gain and direction.
#include <AL/al.h>
#include <AL/alc.h>

#include <array>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/WavWriter.h"

namespace engine {

class OpenAlBackend final : public AudioBackend {
public:
    /// The default sound card; nullptr and `error` set when there is none.
    static std::unique_ptr<OpenAlBackend> open_device(std::string& error);
    /// A loopback device writing stereo 16-bit at Clip::kSampleRate to `wav_path`.
    static std::unique_ptr<OpenAlBackend> open_loopback(const std::string& wav_path, std::string& error);
    ~OpenAlBackend() override;

    const char* name() const override { return wav_ ? "openal-wav" : "openal"; }
    void start(int voice, const Clip& clip, const VoiceParams& params) override;
    void update(int voice, const VoiceParams& params) override;
    void stop(int voice) override;
    void render(int frames) override;
    void hold(bool on) override;

private:
    OpenAlBackend(ALCdevice* device, std::unique_ptr<WavWriter> wav);
    bool create_context(const ALCint* attributes, std::string& error);
    void make_current() const;
    ALuint buffer_for(const Clip& clip);

    ALCdevice* device_;
    ALCcontext* context_ = nullptr;
    std::array<ALuint, kVoiceCount> sources_{};
    std::unordered_map<const Clip*, ALuint> buffers_;
    std::unique_ptr<WavWriter> wav_;
    std::vector<float> mixed_;       // one render block, interleaved stereo
    std::vector<std::int16_t> pcm_;  // the same block for the file
};

} // namespace engine
