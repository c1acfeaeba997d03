#pragma once
// The crane's hydraulics heard: a looping pump-and-oil sound that swells while any part of the
// crane moves (slew, boom, telescope, outriggers, rope) and dies away when all stand still, held
// against an end stop included. It listens to the crane's parts, not to its buttons.
#include <array>

#include "engine/audio/AudioSource.h"
#include "engine/core/Handle.h"
#include "engine/scene/Registry.h"

namespace game::crane {

class CraneController;

class CraneHydraulics : public engine::Component {
public:
    engine::Weak<CraneController> craneControllerScript; ///< the crane whose parts are watched
    engine::Weak<engine::AudioSource> hydraulicSound;    ///< plays the looping hydraulics clip
    float fullVolume = 0.8f;                             ///< volume while a part moves (0..1)
    float fadeRate = 3.0f;                               ///< volume change towards its target, per second

    /// Takes the crane's starting pose.
    void start() override;
    /// After the crane's tick: compares the pose with the last frame's and fades the sound.
    void late_update() override;

    static void describe(engine::TypeBuilder<CraneHydraulics>& t);

private:
    static constexpr std::size_t kPoseValues = 4 + 4 + 4 * 3 + 8 * 3 + 1;
    using Pose = std::array<float, kPoseValues>;
    Pose read_pose() const;
    Pose pose_{};
};

} // namespace game::crane
