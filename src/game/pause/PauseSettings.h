#pragma once
// A small settings panel: the graphics quality (low, medium, high), applied at once for the rest
// of the run, and the sound on or off: the main menu's own mute switch, kept across runs. Its
// texts show what is set. The main menu's own settings can take its place in a scene.
#include "engine/core/Handle.h"
#include "engine/scene/Registry.h"
#include "engine/ui/Text.h"

namespace game::pause {

class PauseSettings : public engine::Component {
public:
    engine::Weak<engine::Text> qualityText; ///< shows the quality set now; may be unset
    engine::Weak<engine::Text> soundText;   ///< shows whether the sound is on; may be unset

    void SetQuality(int level); ///< 0 low, 1 medium, 2 high
    void SoundOn();             ///< sound back at the player's volume
    void SoundOff();            ///< every sound silent (muted)

    /// Shows what is set.
    void start() override { show(); }

    static void describe(engine::TypeBuilder<PauseSettings>& t);

private:
    void set_muted(bool muted);
    void show();
};

} // namespace game::pause
