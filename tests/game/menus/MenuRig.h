#pragma once
// The entry menu "giris" on an engine with everything registered (sound silent), the build's
// configuration and the content folder's scenes; buttons are tapped through the UI canvas.
#include <string>

#include "common/CanvasTap.h"
#include "common/Harness.h"
#include "engine/audio/RegisterAudio.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/prefs/Prefs.h"
#include "engine/runtime/GameConfig.h"
#include "engine/runtime/SceneLoader.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiCanvas.h"
#include "register_all.h"

namespace menu_rig {

struct Rig {
    testing_support::Harness h;
    Rig() {
        engine::register_audio(h.engine(), {.mute = true, .headless = true, .wav_path = ""});
        engine::register_config(h.engine(), engine::ContentDir(engine::default_content_dir()));
        register_all(h.engine());
        h.engine().set_scene_factory(engine::content_scene_factory(engine::ContentDir(engine::default_content_dir())));
    }
    engine::Prefs& prefs() { return h.engine().prefs(); }
    /// Loads a scene of the content folder and runs its first frame.
    bool open(const std::string& scene) {
        if (!h.load(scene)) return false;
        h.step();
        return true;
    }
    bool tap(const std::string& path) { return testing_support::tap(h, path); }
    bool on_screen(const std::string& path) { return h.scene().find(path) != nullptr; }
    std::string text(const std::string& path) {
        auto* o = h.scene().find_any(path);
        auto* t = o ? o->get_component<engine::Text>() : nullptr;
        return t ? t->text : "<no text at " + path + ">";
    }
    /// Types into the input field at `path` as a player does: tap it, type, press Enter.
    void type_into(const std::string& path, const std::string& typed) {
        tap(path);
        auto* canvas = h.scene().service<engine::UiCanvas>();
        canvas->type_text(typed);
        canvas->submit_text();
        h.step();
    }
};

} // namespace menu_rig
