#pragma once
// A small scene for canvas tests: the harness engine with the UI registered, and helpers that
// put images, buttons and input fields on the canvas.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "common/Harness.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RegisterUi.h"
#include "engine/ui/UiCanvas.h"

namespace ui_test {

/// Records the operations that bindings call on it, in order.
class Probe : public engine::Component {
public:
    std::string calls; ///< "down up click ..."

    void down() { note("down"); }
    void up() { note("up"); }
    void clicked() { note("click"); }
    void pick(int n) { note("pick" + std::to_string(n)); }
    void edited() { note("edited"); }

    static void describe(engine::TypeBuilder<Probe>& t) {
        t.op("down", &Probe::down);
        t.op("up", &Probe::up);
        t.op("clicked", &Probe::clicked);
        t.op("pick", &Probe::pick);
        t.op("edited", &Probe::edited);
    }

    /// The calls so far, cleared.
    std::string take() { return std::exchange(calls, std::string()); }

private:
    void note(const std::string& what) { calls += calls.empty() ? what : " " + what; }
};

class UiTestScene {
public:
    UiTestScene() {
        engine::register_ui(h.engine());
        h.engine().registry().add<Probe>("Probe");
        auto scene = std::make_unique<engine::Scene>(h.engine(), "ui");
        h.engine().install_services(*scene);
        h.engine().set_scene(std::move(scene));
        probe = &this->scene().create_object("Probe").add_component<Probe>();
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
    /// A button on a 100 x 100 face whose press, release and click call the probe.
    engine::Button& probed_button(const char* name, engine::vec2 at, engine::SceneObject* parent = nullptr) {
        engine::Button& b = button(name, at, {100, 100}, parent);
        set(b, "onPress", "@Probe:Probe.down");
        set(b, "onRelease", "@Probe:Probe.up");
        set(b, "onClick", "@Probe:Probe.clicked");
        return b;
    }
    /// Sets a field from scene-file JSON through the component's field table.
    bool read_field(engine::Component& c, const char* field, const engine::json& value, std::string& error) {
        engine::LoadContext ctx{scene(), h.engine().registry(), nullptr, "test"};
        const engine::TypeInfo* type = h.engine().registry().type_of(c);
        return type->field(field)->read(c, value, ctx, error);
    }
    void set(engine::Component& c, const char* field, const engine::json& value) {
        std::string error;
        EXPECT_TRUE(read_field(c, field, value, error)) << error;
    }
    engine::json get(const engine::Component& c, const char* field) {
        return h.engine().registry().type_of(c)->field(field)->write(c);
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
    Probe* probe = nullptr;
};

} // namespace ui_test
