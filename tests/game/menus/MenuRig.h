#pragma once
// The entry menu "giris" on an engine with everything registered (sound silent), the build's
// configuration and the content folder's scenes; buttons are tapped through the UI canvas.
#include <string>

#include "common/CanvasTap.h"
#include "common/Harness.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiCanvas.h"

namespace menu_rig {

struct Rig {
    testing_support::Harness h;
    Rig() {
        h.register_game();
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
