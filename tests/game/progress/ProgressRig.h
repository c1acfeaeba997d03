#pragma once
// A headless game for the progression tests: every component registered, silent sound, the
// game's content, and a finger that clicks canvas buttons by their object's path.
#include <gtest/gtest.h>

#include <string>

#include "common/Harness.h"
#include "engine/core/Scene.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiCanvas.h"

namespace progress_test {

struct ProgressRig {
    testing_support::Harness h;

    ProgressRig() {
        h.register_game();
    }
    engine::Prefs& prefs() { return h.engine().prefs(); }
    engine::Scene& scene() { return h.scene(); }
    engine::SceneObject& object(const std::string& path) {
        engine::SceneObject* o = scene().find_any(path);
        if (!o) ADD_FAILURE() << "no object " << path;
        return *o;
    }
    template <class T> T& get(const std::string& path) {
        T* c = object(path).get_component<T>();
        if (!c) ADD_FAILURE() << "no such component on " << path;
        return *c;
    }
    std::string text(const std::string& path) { return get<engine::Text>(path).text; }
    bool shown(const std::string& path) { return object(path).active(); }
    /// A mouse click on the canvas button at `path` (at its centre), then one frame.
    void click(const std::string& path) {
        const engine::vec2 at(object(path).node().position());
        auto* canvas = scene().service<engine::UiCanvas>();
        canvas->pointer_down_canvas(engine::UiCanvas::kMousePointer, at);
        canvas->pointer_up_canvas(engine::UiCanvas::kMousePointer, at);
        h.step();
    }
};

} // namespace progress_test
