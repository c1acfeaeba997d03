#pragma once
// A small settings panel: the graphics quality (low, medium, high) and the sound on or off, each
// applied at once and holding through scene loads for the rest of the run. Its texts show what is
// set. The main menu's own settings can take its place in a scene.
#include "engine/core/Handle.h"
#include "engine/scene/Registry.h"
#include "engine/ui/Text.h"

namespace game::pause {

class PauseSettings : public engine::Component {
public:
    engine::Weak<engine::Text> qualityText; ///< shows the quality set now; may be unset
    engine::Weak<engine::Text> soundText;   ///< shows whether the sound is on; may be unset

    void SetQuality(int level); ///< 0 low, 1 medium, 2 high
    void SoundOn();             ///< every sound at full volume
    void SoundOff();            ///< every sound silent

    /// Shows what is set.
    void start() override { show(); }

    static void describe(engine::TypeBuilder<PauseSettings>& t);

private:
    void set_volume(float volume);
    void show();
};

} // namespace game::pause
