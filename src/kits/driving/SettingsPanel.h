#pragma once
// The settings menu's sound and display buttons: volume in steps, mute, window or full screen,
// and whether the game stands still and silent while its window has no focus.
// Each change applies at once and is stored (and saved), so it holds in the next run.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/scene/Registry.h"
#include "engine/ui/Text.h"

namespace kits::driving {

class SettingsPanel : public engine::Component {
public:
    engine::Weak<engine::Text> volumeText;  ///< shows the volume, "Volume 80%"
    engine::Weak<engine::Text> muteText;    ///< shows "Sound on" or "Sound off"
    engine::Weak<engine::Text> displayText; ///< shows "Full screen" or "Window"
    engine::Weak<engine::Text> awayText;    ///< shows "Pause when away: On" or "...: Off"
    float volumeStep = 0.1f;                ///< change per volume button press, 0..1

    /// Shows the current settings.
    void start() override { refresh(); }
    void volume_up();
    void volume_down();
    void toggle_mute();
    void toggle_display();
    void toggle_away();

    static void describe(engine::TypeBuilder<SettingsPanel>& t);

private:
    void change_volume(float by);
    void refresh();
};

} // namespace kits::driving
