#pragma once
// An engine that is loud when it works: the volume of the audio source on the same object follows
// its pitch, from `idleVolume` at `idlePitch` to `fullVolume` at `fullPitch` (the pitch is what the
// vehicle's controller raises with throttle and load).
#include "engine/core/Component.h"
#include "engine/scene/Registry.h"

namespace engine {

class VolumeByPitch : public Component {
public:
    float idlePitch = 1.0f;   ///< pitch of the engine at idle, playback-rate factor
    float fullPitch = 2.0f;   ///< pitch of the engine at full load, playback-rate factor
    float idleVolume = 0.5f;  ///< volume at idle pitch and below (0..1)
    float fullVolume = 1.0f;  ///< volume at full pitch and above (0..1)

    /// After the controllers have set this frame's pitch.
    void late_update() override;

    static void describe(TypeBuilder<VolumeByPitch>& t);
};

} // namespace engine
