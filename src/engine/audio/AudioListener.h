#pragma once
// The ears of the scene: the first active, enabled listener's node is where sound is heard from
// and which way is ahead. Scenes put one on the camera.
#include "engine/core/Component.h"

namespace engine {

class AudioService;

class AudioListener : public Component {
public:
    void on_create() override;
    void on_destroy() override;

private:
    AudioService* audio_ = nullptr;
};

} // namespace engine
