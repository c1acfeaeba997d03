/*
 * Shared setup for the advert tests: an engine with the game registered, a small scene text to
 * load into it, and shortcuts to tap, to look objects up by path and to let time pass.
 */
#pragma once
// A scene with the advert components, their buttons and the advert overlay, on an engine with
// everything registered and the build's configuration.
#include <string>

#include "common/CanvasTap.h"
#include "common/Harness.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/ui/Text.h"
#include "kits/ads/AdService.h"

namespace ad_rig {

// Advert and NoAdvert differ only in the argument they pass to ReklamAc, so a test can compare the
// two.
inline const char* kScene = R"({"name": "adverts", "objects": [
  {"name": "Menu", "components": [{"type": "banner"}, {"type": "ReklamInterstitial"}]},
  {"name": "Hide", "position": [100, 100, 0], "prefab": "ui_button",
   "overrides": {".": {"components": {"Button": {"onClick": "@Menu:banner.bannerkapat"}}}}},
  {"name": "Show", "position": [300, 100, 0], "prefab": "ui_button",
   "overrides": {".": {"components": {"Button": {"onClick": "@Menu:banner.bannerac"}}}}},
  {"name": "Advert", "position": [500, 100, 0], "prefab": "ui_button",
   "overrides": {".": {"components": {"Button": {"onClick": {"call": "@Menu:ReklamInterstitial.ReklamAc", "arg": true}}}}}},
  {"name": "NoAdvert", "position": [700, 100, 0], "prefab": "ui_button",
   "overrides": {".": {"components": {"Button": {"onClick": {"call": "@Menu:ReklamInterstitial.ReklamAc", "arg": false}}}}}},
  {"name": "Ads", "prefab": "ad_overlay"}]})";

// The constructor loads no scene. A test loads one through h first, since sdk() dereferences what
// it finds in the current scene. Time is counted at 60 frames a second: run(5.5f) steps 330
// frames.
struct Rig {
    testing_support::Harness h;
    Rig() {
        h.register_game();
    }
    kits::ads::AdSdk& sdk() { return *kits::ads::sdk_of(h.scene()); }
    bool on_screen(const char* path) { return h.scene().find(path) != nullptr; }
    bool tap(const char* path) { return testing_support::tap(h, path); }
    /// Runs whole seconds of frames.
    void run(float seconds) { h.step(static_cast<int>(seconds * 60.0f + 0.5f)); }
};

} // namespace ad_rig
