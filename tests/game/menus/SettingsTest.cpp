/*
 * Changes sound, display and focus settings in the menu and checks that they act at once and
 * survive into another run. The first rig taps the buttons and reads both the labels and the live
 * devices. The second rig stands for the next run: it gets a store read from the first one's
 * folder and opens a driving scene instead of the menu.
 */
#include <gtest/gtest.h>

#include "MenuRig.h"
#include "engine/audio/AudioService.h"
#include "engine/render/RenderSettings.h"
#include "kits/driving/PlayerSettings.h"

namespace {

engine::AudioDevice& sound(menu_rig::Rig& r) { return r.h.scene().service<engine::AudioService>()->device(); }
bool fullscreen(menu_rig::Rig& r) { return r.h.scene().service<engine::RenderSettings>()->graphics().fullscreen(); }

TEST(SettingsPanel, SoundAndDisplayApplyAtOnceAndHoldInTheNextRun) {
    menu_rig::Rig first;
    ASSERT_TRUE(first.open("giris")) << first.h.load_error();
    ASSERT_TRUE(first.tap("UI/Settings"));
    EXPECT_EQ(first.text("UI/SettingsPanel/Volume"), "Volume 100%");
    ASSERT_TRUE(first.tap("UI/SettingsPanel/VolumeUp"));
    EXPECT_EQ(sound(first).master_volume(), 1.0f) << "held at full";
    // Each tap takes off 10 percent, so three bring 1.0 to 0.7; the tolerance allows for float
    // rounding.
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(first.tap("UI/SettingsPanel/VolumeDown"));
    EXPECT_NEAR(sound(first).master_volume(), 0.7f, 1e-6f);
    EXPECT_EQ(first.text("UI/SettingsPanel/Volume"), "Volume 70%");
    ASSERT_TRUE(first.tap("UI/SettingsPanel/Mute"));
    EXPECT_TRUE(sound(first).muted());
    EXPECT_EQ(first.text("UI/SettingsPanel/Mute/Label"), "Sound off");
    ASSERT_TRUE(first.tap("UI/SettingsPanel/Display"));
    EXPECT_TRUE(fullscreen(first));
    EXPECT_EQ(first.text("UI/SettingsPanel/Display/Label"), "Full screen");
    EXPECT_EQ(first.text("UI/SettingsPanel/Away/Label"), "Pause when away: On");
    ASSERT_TRUE(first.tap("UI/SettingsPanel/Away"));
    EXPECT_EQ(first.text("UI/SettingsPanel/Away/Label"), "Pause when away: Off");

    // The next run reads the same folder: its first scene already plays at 70 %, muted.
    menu_rig::Rig next;
    // The store must be replaced before the scene opens, since the check is that its first scene
    // already has the saved volume and mute.
    next.h.engine().set_prefs(std::make_unique<engine::Prefs>(engine::Prefs::open(first.h.temp_dir())));
    ASSERT_TRUE(next.open("drive_yard")) << next.h.load_error();
    EXPECT_NEAR(sound(next).master_volume(), 0.7f, 1e-6f);
    EXPECT_TRUE(sound(next).muted());
    EXPECT_EQ(kits::driving::stored_fullscreen(next.prefs()), true) << "the window opens full screen";
    EXPECT_FALSE(kits::driving::stored_pause_when_away(next.prefs())) << "it plays on without the focus";
}

} // namespace
