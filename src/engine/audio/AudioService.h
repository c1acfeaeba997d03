#pragma once
// The sound of one scene: its sources and listeners. After every late update it places the
// listener and sends each playing source's gain, pitch and direction to its voices; at the end
// of the frame it has the device mix the frame and move the playheads on.
#include <memory>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/Hearing.h"
#include "engine/core/SceneService.h"

namespace engine {

class Scene;
class AudioSource;
class AudioListener;

class AudioService final : public SceneService {
public:
    AudioService(Scene& scene, std::shared_ptr<AudioDevice> device);

    /// The engine-wide device this scene plays through.
    AudioDevice& device() { return *device_; }
    /// Every source of the scene, in creation order.
    const std::vector<AudioSource*>& sources() const { return sources_; }
    /// The listener's pose as of the last late update.
    const Ear& ear() const { return ear_; }

    /// Called by sources and listeners as they are created and destroyed.
    void add(AudioSource& s) { sources_.push_back(&s); }
    void remove(AudioSource& s);
    void add(AudioListener& l) { listeners_.push_back(&l); }
    void remove(AudioListener& l);

    void on_late_update() override;
    void on_frame_end() override;

private:
    void place_ear();

    Scene* scene_;
    std::shared_ptr<AudioDevice> device_;
    std::vector<AudioSource*> sources_;
    std::vector<AudioListener*> listeners_;
    Ear ear_;
};

} // namespace engine
