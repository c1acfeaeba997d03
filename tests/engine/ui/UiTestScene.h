#pragma once
// A small scene for canvas tests: the harness engine with the UI registered, and helpers that
// put images, buttons and input fields on the canvas.
#include <memory>

#include "common/Harness.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RegisterUi.h"
#include "engine/ui/UiCanvas.h"

namespace ui_test {

class UiTestScene {
public:
    UiTestScene() {
        engine::register_ui(h.engine());
        auto scene = std::make_unique<engine::Scene>(h.engine(), "ui");
        h.engine().install_services(*scene);
        h.engine().set_scene(std::move(scene));
    }

    engine::Scene& scene() { return h.scene(); }
    engine::UiCanvas& canvas() { return *scene().service<engine::UiCanvas>(); }

    /// An object at canvas position `at` with an image of `size` (pivot in the centre).
    engine::SceneObject& image(const char* name, engine::vec2 at, engine::vec2 size, engine::SceneObject* parent = nullptr) {
        engine::SceneObject& o = scene().create_object(name, parent ? &parent->node() : nullptr);
        o.node().set_position({at, 0.0f});
        o.add_component<engine::Image>().size = size;
        return o;
    }
    /// An image with a button on it.
    engine::Button& button(const char* name, engine::vec2 at, engine::vec2 size, engine::SceneObject* parent = nullptr) {
        return image(name, at, size, parent).add_component<engine::Button>();
    }
    engine::InputField& field(const char* name, engine::vec2 at) {
        engine::SceneObject& o = scene().create_object(name);
        o.node().set_position({at, 0.0f});
        return o.add_component<engine::InputField>();
    }

    void down(int id, engine::vec2 at) { canvas().pointer_down_canvas(id, at); h.step(); }
    void up(int id, engine::vec2 at) { canvas().pointer_up_canvas(id, at); h.step(); }
    void move(int id, engine::vec2 at) { canvas().pointer_move_canvas(id, at); h.step(); }

    testing_support::Harness h;
};

} // namespace ui_test
